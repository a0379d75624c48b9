-- Drives Ardour 7 headless (ardour7-lua) through the meter as a user would: a stereo track
-- with a deterministic test signal (test_signal.lua, installed as a user script) and the plug-in, exports with the plug-in active and
-- bypassed, every preset loaded, a choice made and saved; then, in a second run, the session
-- reloaded and the choice read back. The phase comes from ZUVA_PHASE ("create" or "reload").
-- Prints "FAIL: ..." lines for the driver script; any error ends the run with a message.

local dir = assert(os.getenv("ZUVA_SESSION_DIR"))
local phase = assert(os.getenv("ZUVA_PHASE"))
local plugin_name = "TAMSO Zuva"
local seconds = 2
local rate = 48000

-- Parameter indexes and the values the last preset and the hand-made change leave.
local SCALE_MIN, SCALE_SIZE, TARGET_LEVEL = 13, 14, 19
local chosen_preset = "EBU R128 LU +9"
local expected = { [SCALE_MIN] = -18, [SCALE_SIZE] = 27, [TARGET_LEVEL] = -20 }
local presets = {
  { "ATSC A/85", -59, 54, -24 },
  { "EBU R128 LUFS", -59, 54, -23 },
  { "EBU R128 LU +9", -18, 27, -23 },
  { "EBU R128 LU +18", -36, 54, -23 },
  { "ITU BS.1770-3", -59, 54, -23 },
  { "iTunes (SoundCheck)", -59, 54, -16.2 },
  { "OP-59", -59, 54, -24 },
}

local failures = 0
local function fail(text)
  failures = failures + 1
  print("FAIL: " .. text)
end
local function log(text)
  print("ardour-test: " .. text)
end

local function check_param(proc, index, want, what)
  local got = ARDOUR.LuaAPI.get_processor_param(proc, index)
  if math.abs(got - want) > 1e-3 then
    fail(string.format("%s: parameter %d is %s, expected %s", what, index, tostring(got), tostring(want)))
  end
end

local function find_meter(track)
  for i = 0, 8 do
    local proc = track:nth_plugin(i)
    if proc:isnil() then
      break
    end
    if proc:display_name() == plugin_name then
      return proc
    end
  end
  return nil
end

local function export(name)
  local ex = Session:simple_export()
  -- The preset first: it brings file-name settings of its own.
  ex:set_preset(assert(os.getenv("ZUVA_EXPORT_PRESET")))
  ex:set_name(name)
  ex:set_folder(dir .. "/exports/" .. name)
  ex:set_range(0, seconds * rate)
  if not ex:run_export() then
    fail("export " .. name .. " did not run")
  end
end

AudioEngine:set_backend("None (Dummy)", "", "")

if phase == "create" then
  assert(create_session(dir, "zuva", rate), "cannot create the session")
  local track = Session:new_audio_track(2, 2, nil, 1, "Meter", ARDOUR.PresentationInfo.max_order,
                                        ARDOUR.TrackMode.Normal, true):front()
  local generator = ARDOUR.LuaAPI.new_luaproc(Session, "Zuva Test Signal")
  assert(not generator:isnil(), "cannot make the test signal")
  assert(track:add_processor_by_index(generator, 0, nil, true) == 0, "cannot add the test signal")
  local meter = ARDOUR.LuaAPI.new_plugin(Session, plugin_name, ARDOUR.PluginType.VST3, "")
  assert(not meter:isnil(), "the plug-in is not found (was the bundle scanned?)")
  assert(track:add_processor_by_index(meter, 1, nil, true) == 0, "cannot insert the plug-in")
  log("plug-in inserted")

  export("through-meter")
  meter:deactivate()
  export("bypassed")
  meter:activate()
  log("exported")

  local plug = meter:to_insert():plugin(0)
  for _, row in ipairs(presets) do
    local record = plug:preset_by_label(row[1])
    if not record then
      fail("no preset " .. row[1])
    elseif not plug:load_preset(record) then
      fail("loading " .. row[1] .. " failed")
    else
      -- Saving lets the plug-in tell Ardour what changed, as it does after any host call.
      Session:save_state("")
      check_param(meter, SCALE_MIN, row[2], row[1])
      check_param(meter, SCALE_SIZE, row[3], row[1])
      check_param(meter, TARGET_LEVEL, row[4], row[1])
    end
  end
  log("presets loaded")

  assert(plug:load_preset(plug:preset_by_label(chosen_preset)), "cannot load " .. chosen_preset)
  ARDOUR.LuaAPI.set_processor_param(meter, TARGET_LEVEL, expected[TARGET_LEVEL])
  -- Ardour writes its own copy of the values before it asks the plug-in for its state, which is
  -- when the plug-in, without a run loop here, tells it what the preset changed: the first save
  -- brings Ardour's copy up to date, the second records it, as a save after any pause would.
  -- The pause between the two is a user's: without one, a loaded machine's second save still
  -- held the stale copy about once in seven runs.
  Session:save_state("")
  ARDOUR.LuaAPI.usleep(500000)
  for index, want in pairs(expected) do
    check_param(meter, index, want, "before the last save")
  end
  Session:save_state("")
  log("saved")
elseif phase == "reload" then
  assert(load_session(dir, "zuva"), "cannot load the session")
  local meter = find_meter(Session:route_by_name("Meter"))
  assert(meter, "the plug-in is missing after reload")
  for index, want in pairs(expected) do
    check_param(meter, index, want, "after reload")
  end
  log("reloaded")
end

close_session()
if failures > 0 then
  print("ardour-test: " .. failures .. " failure(s)")
else
  print("ardour-test: passed " .. phase)
end
