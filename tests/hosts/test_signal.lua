ardour {
  ["type"] = "dsp",
  name = "Zuva Test Signal",
  category = "Utility",
  license = "MIT",
  author = "Halvern",
  description = [[A stereo test signal that is a function of the transport position only, so that every export of the same range hears the same samples.]]
}

function dsp_ioconfig ()
  return { { audio_in = 2, audio_out = 2 } }
end

function dsp_run (ins, outs, n_samples)
  local start = Session:transport_sample ()
  for c = 1, 2 do
    local out = outs[c]:array ()
    for s = 1, n_samples do
      local t = start + s - 1
      out[s] = 0.4 * math.sin (t * 0.0571 * c) + 0.2 * math.sin (t * 1.3 + c) + 0.05 * math.sin (t * t * 1e-9)
    end
  end
end
