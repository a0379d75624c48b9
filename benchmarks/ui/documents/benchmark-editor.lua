-- The editor's behaviour for the document benchmark: answers to the toolbar and the settings,
-- listeners on the readouts, and the band scale, built here because its cells follow the
-- band levels.

function onReset(event)
  for _, name in ipairs({"momentary", "shortTerm", "integrated", "range"}) do
    document:getComponentByName(name):setText("--")
  end
end

function onPause(event)
  local paused = document:getComponentByName("pause"):isSelected()
  document:getComponentByName("status"):setText(paused and "Paused" or "Measuring")
end

function onDial(event)
  local dial = document:getComponentByName(event:getActionCommand())
  document:getComponentByName(event:getActionCommand() .. "Value"):setText(tostring(dial:getSelectedTick()))
end

function onReadoutPressed(event)
  onReset(event)
end

function onTargetFocusLost(event)
  local target = tonumber(document:getComponentByName("target"):getText()) or -23
  document:getComponentByName("bandsTitle"):setText(string.format("Band scale around %.1f LUFS", target))
end

document:getComponentByName("reset"):addActionListener(document:createAction("onReset"))
document:getComponentByName("pause"):addActionListener(document:createAction("onPause"))
for _, name in ipairs({"lowDial", "midDial", "highDial"}) do
  document:getComponentByName(name):addActionListener(document:createAction("onDial"))
end
document:getComponentByName("readouts"):addMouseListener(
    document:createMouseListener("onReadoutPressed", ui.MOUSE_EVENT_TYPE_PRESSED))
document:getComponentByName("target"):addFocusListener(
    document:createFocusListener("onTargetFocusLost", ui.FOCUS_EVENT_TYPE_LOST))

-- One cell per LU from -59 to -10, coloured by the band it falls in.
local grid = document:getComponentByName("bandGrid")
local low = tonumber(document:getComponentByName("bandLow"):getText())
local high = tonumber(document:getComponentByName("bandHigh"):getText())
for level = -59, -10 do
  local cell = document:createComponent("band" .. level, "label")
  cell:setText(tostring(level))
  cell:setHorizontalAlignment(ui.ALIGN_HORIZONTAL_CENTER)
  if level < low then
    cell:setForegroundColor(ui.Color(0.4, 0.6, 0.9, 1))
  elseif level > high then
    cell:setForegroundColor(ui.Color(0.9, 0.4, 0.3, 1))
  else
    cell:setForegroundColor(ui.Color(0.25, 0.72, 0.69, 1))
  end
  cell:setToolTipText(string.format("%d LUFS", level))
  grid:add(cell)
end
