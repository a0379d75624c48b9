-- The meter's editor: fills interface.xml with meters and the history plot, and keeps them on
-- the plug-in's readings through "controller". Everything the user sets goes through the
-- controller, so the host records it and a saved session restores it; the script keeps only
-- what it can read back (the history pages).

local MISSING = -1.0e30          -- below this a reading is "no reading"
local SILENCE = -300.0           -- at or below this a level is digital silence (the floors: -3077 LUFS, -6153 dBTP), as zuva measure has it
local TICK = 0.05                -- seconds between refreshes
local HISTORY_STEP = 0.1         -- seconds between history points
local DEFAULT_SPAN = 60.0        -- seconds of history shown at first

local TEXT = ui.Color(0.91, 0.925, 0.945, 1)
local ALARM = ui.Color(1.0, 0.23, 0.19, 1)
local ACCENT = ui.Color(0.247, 0.722, 0.686, 1)
local AMBER = ui.Color(0.96, 0.68, 0.2, 1)
local IDLE = ui.Color(0.42, 0.45, 0.5, 1)
local MUTED = ui.Color(0.54, 0.576, 0.627, 1)
local GRID = ui.Color(0.36, 0.39, 0.44, 1)

-- Presets: upper band, lower band, relative scale, scale bottom, scale span, target, true-peak limit.
local PRESETS = {
  { -19, -29, false, -59, 54, -24, -2 },
  { -18, -28, false, -59, 54, -23, -1 },
  { 5, -5, true, -18, 27, -23, -1 },
  { 5, -5, true, -36, 54, -23, -1 },
  { -18, -28, false, -59, 54, -23, -1 },
  { -11, -21, false, -59, 54, -16.2, -1 },
  { -19, -29, false, -59, 54, -24, -2 },
}
local CUSTOM_PRESET = #PRESETS
local PARAM_SCALE_MIN, PARAM_SCALE_SIZE = 13, 14

local COLORS = {
  { "Red", 1, 0, 0 }, { "Orange", 1, 0.5, 0 }, { "Yellow", 1, 0.85, 0 }, { "Green", 0, 0.8, 0.2 },
  { "Teal", 0.1, 0.75, 0.7 }, { "Blue", 0, 0.3, 1 }, { "Violet", 0.6, 0.2, 1 },
  { "Grey", 0.5, 0.5, 0.5 }, { "Black", 0, 0, 0 }, { "White", 1, 1, 1 }, { "Custom" },
}

local function named(name) return document:getComponentByName(name) end

-- The layout places every child at the size it prefers: what the document sized keeps its size.
-- Labels and check boxes show the face they sit on.
local function settle(container)
  for k = 0, container:getComponentCount() - 1 do
    local child = container:getComponent(k)
    if child:getWidth() > 0 and child:getHeight() > 0 then
      child:setPreferredSize(child:getWidth(), child:getHeight())
    end
    if ui.castToLabel(child) or ui.castToCheckBox(child) then child:setOpaque(false) end
    local inner = ui.castToContainer(child)
    if inner then settle(inner) end
  end
end
settle(named("editor"))

local function isReading(v) return v > MISSING end

-- Levels of digital silence read as no level at all: their floors mean nothing to a user.
local function isAudible(v) return v > SILENCE end

local function fmt(v, decimals)
  if not isAudible(v) then return "--" end
  return string.format("%." .. (decimals or 1) .. "f", v)
end

local function setTextIfChanged(label, text)
  if label:getText() ~= text then label:setText(text) end
end

-- Settings ------------------------------------------------------------------------------------

local settings = {}

local function readSettings()
  local s = settings
  s.relative = controller:isRelativeScale()
  s.target = controller:getTargetLevel()
  s.clip = controller:getTruePeakClipLevel()
  s.scaleMin = controller:getScaleMin()
  s.scaleMax = controller:getScaleMax()
  s.band0 = controller:getBandLevel(0)
  s.band1 = controller:getBandLevel(1)
  s.colors = { controller:getBandColor(0), controller:getBandColor(1), controller:getBandColor(2) }
  s.gate = controller:isGateEnabled()
  s.hostTransport = controller:isUseHostTransport()
  s.untilReset = controller:isMeasuringUntilReset()
  s.showM = controller:isMomentaryVisible()
  s.showS = controller:isShortTermVisible()
  s.showI = controller:isIntegratedVisible()
  s.showVar = controller:isVarianceVisible()
end

-- A reading as the scale shows it: LU against the target on a relative scale.
local function shown(v)
  if not isReading(v) then return v end
  if settings.relative then return v - settings.target end
  return v
end

local function unit() return settings.relative and "LU" or "LUFS" end

-- A band colour too dark to show on the dark face lights the meters in the accent colour; the
-- history bands keep it as set.
local function meterColor(c)
  if math.max(c:getRed(), c:getGreen(), c:getBlue()) < 0.15 then return ACCENT end
  return c
end

local function settingsKey()
  local s = settings
  local parts = { tostring(s.relative), s.target, s.clip, s.scaleMin, s.scaleMax, s.band0, s.band1 }
  for k = 1, 3 do
    local c = s.colors[k]
    parts[#parts + 1] = string.format("%.3f/%.3f/%.3f", c:getRed(), c:getGreen(), c:getBlue())
  end
  return table.concat(parts, " ")
end

-- Meters -------------------------------------------------------------------------------------

local metersPanel = named("meters")

local function addMeter(name, x)
  document:createComponent(name, "level-meter")
  local meter = named(name)
  metersPanel:add(meter)
  meter:setOrientation(ui.ORIENT_VERTICAL)
  meter:setTicksEnabled(true)
  meter:setTickLabelsEnabled(true)
  meter:setTickAlignment(ui.ALIGN_VERTICAL_BOTTOM)
  meter:setTickLength(6)
  meter:setTickMeterGap(3)
  meter:setTickLabelGap(3)
  meter:setFont(ui.Font("SansSerif", 0, 10))
  meter:setForegroundColor(ACCENT)
  meter:setBackgroundColor(ui.Color(0.122, 0.137, 0.165, 1))
  meter:setBounds(x, 26, 56, 206)
  meter:setPreferredSize(56, 206)
  return meter
end

local meterM = addMeter("meterM", 16)
local meterS = addMeter("meterS", 80)
local meterI = addMeter("meterI", 144)
local meterTpL = addMeter("meterTpL", 232)
local meterTpR = addMeter("meterTpR", 296)
meterM:setToolTipText("Momentary loudness; the mark holds its maximum")
meterS:setToolTipText("Short-term loudness; the mark holds its maximum")
meterI:setToolTipText("Integrated loudness")
meterTpL:setToolTipText("True peak of the left channel in dBTP; the mark holds its maximum")
meterTpR:setToolTipText("True peak of the right channel in dBTP; the mark holds its maximum")

local TRUE_PEAK_BOTTOM, TRUE_PEAK_TOP = -60, 3

local function replaceSegments(meter, segments)
  while meter:getSegmentCount() > 0 do meter:removeSegment(0) end
  for _, segment in ipairs(segments) do meter:addSegment(segment[1], segment[2]) end
end

local function applyMeterScales()
  local s = settings
  local lo, hi = s.scaleMin, s.scaleMax
  if hi <= lo then hi = lo + 1 end
  local loudness = {
    { meterColor(s.colors[3]), s.band1 },
    { meterColor(s.colors[2]), s.band0 },
    { meterColor(s.colors[1]), math.max(hi, s.band0) },
  }
  for _, meter in ipairs({ meterM, meterS, meterI }) do
    meter:setMinLevel(lo)
    meter:setMaxLevel(hi)
    replaceSegments(meter, loudness)
  end
  local peaks = { { ACCENT, s.clip }, { ALARM, TRUE_PEAK_TOP } }
  for _, meter in ipairs({ meterTpL, meterTpR }) do
    meter:setMinLevel(TRUE_PEAK_BOTTOM)
    meter:setMaxLevel(TRUE_PEAK_TOP)
    replaceSegments(meter, peaks)
  end
end

-- Shows a reading on a meter; no reading leaves the bar empty.
local function feed(meter, level, hold)
  meter:setLevel(isReading(level) and level or meter:getMinLevel())
  meter:setHoldLevel(isReading(hold) and hold or meter:getMinLevel())
end

-- History ------------------------------------------------------------------------------------

local page = tamso.LoudnessHistory()
local history = { id = 0, t = {}, m = {}, s = {}, i = {}, v = {} }

local function clearHistory(id)
  history = { id = id, t = {}, m = {}, s = {}, i = {}, v = {} }
end
clearHistory(0)

local plot
local series = {}

local function plotPoint(k)
  local t = history.t[k]
  local m, s, i, v = history.m[k], history.s[k], history.i[k], history.v[k]
  if isReading(m) then plot:insertPoint(series.m, t, shown(m)) end
  if isReading(s) then
    plot:insertPoint(series.s, t, shown(s))
    if v >= 0 then
      plot:insertPoint(series.varHigh, t, shown(s) + v)
      plot:insertPoint(series.varLow, t, shown(s) - v)
    end
  end
  if isReading(i) then plot:insertPoint(series.i, t, shown(i)) end
end

local function appendPoint(t, m, s, i, v)
  local k = #history.t + 1
  history.t[k], history.m[k], history.s[k], history.i[k], history.v[k] = t, m, s, i, v
  plotPoint(k)
end

local function fetchHistory()
  repeat
    page:setHistoryId(history.id)
    page:setPointCount(#history.t)
    controller:getLoudnessHistory(page)
    local got = page:getPointCount()
    if page:getHistoryId() ~= history.id then
      clearHistory(page:getHistoryId())
      plot:removeAllPoints()
    end
    for k = 0, got - 1 do
      appendPoint(page:getTime(k), page:getMomentaryLoudness(k), page:getShortTermLoudness(k),
                  page:getIntegratedLoudness(k), page:getVariance(k))
    end
  until got < tamso.MAX_HISTORY_POINTS
end

-- History plot --------------------------------------------------------------------------------

document:createComponent("history", "scatter-plot")
plot = named("history")
named("meterPage"):add(plot)
plot:setBounds(8, 304, 624, 169)
plot:setPreferredSize(624, 169)
plot:setBackgroundColor(ui.Color(0.122, 0.137, 0.165, 1))
plot:setOpaque(true)
plot:setForegroundColor(GRID)
plot:setFont(ui.Font("SansSerif", 0, 10))
plot:setToolTipText("Loudness history: drag to look back, shift-drag to zoom, Live to follow again")
plot:setLabelFormat(ui.AXIS_X, tamso.LABEL_FORMAT_HH_MM_SS)
plot:setLabelFormat(ui.AXIS_Y, tamso.LABEL_FORMAT_INT)
plot:setMajorGridLineGap(ui.AXIS_X, 10)
plot:setMinorGridLineGap(ui.AXIS_Y, 0)
plot:setTranslateEnabled(ui.AXIS_X, true)
plot:setHorizontalScaleAlignment(ui.ALIGN_HORIZONTAL_RIGHT)

local function addSeries(name, color, width)
  local id = plot:addSeries(name)
  plot:setSeriesColor(id, color)
  plot:setSeriesWidth(id, width)
  return id
end
series.varHigh = addSeries("variance+", ui.Color(0.55, 0.8, 1.0, 0.45), 1)
series.varLow = addSeries("variance-", ui.Color(0.55, 0.8, 1.0, 0.45), 1)
series.m = addSeries("momentary", ui.Color(0.75, 0.78, 0.82, 0.8), 1)
series.s = addSeries("short-term", ui.Color(0.55, 0.8, 1.0, 1), 1.5)
series.i = addSeries("integrated", ui.Color(1.0, 0.85, 0.3, 1), 2)

-- Following, the plot shows the whole run (at least DEFAULT_SPAN) until the user zooms.
local view = { follow = true, whole = true, span = DEFAULT_SPAN, set = nil, gap = nil }

-- Seconds between labelled grid lines: about six to ten across the span.
local TIME_GAPS = { 10, 30, 60, 120, 300, 600, 1200, 1800, 3600, 7200, 14400, 28800 }
local function timeGap(span)
  for _, gap in ipairs(TIME_GAPS) do
    if span / gap <= 10 then return gap end
  end
  return TIME_GAPS[#TIME_GAPS]
end

local function applyPlotScale()
  local s = settings
  local lo, hi = s.scaleMin, s.scaleMax
  if hi <= lo then hi = lo + 1 end
  local bands = { s.band0, s.band1 }
  for k = 0, 2 do
    local c = s.colors[k + 1]
    plot:setBandColor(k, ui.Color(c:getRed(), c:getGreen(), c:getBlue(), 0.16))
  end
  plot:setBandLevel(0, bands[1])
  plot:setBandLevel(1, bands[2])
  local span = hi - lo
  local gap = span > 30 and 10 or (span > 12 and 3 or 1)
  plot:setMajorGridLineGap(ui.AXIS_Y, gap)
  plot:setGridLineShift(ui.AXIS_Y, s.relative and 0 or s.target)
  view.yLo, view.yHi = lo, hi
end

local function rebuildPlot()
  plot:removeAllPoints()
  for k = 1, #history.t do plotPoint(k) end
end

local function applyCurveVisibility()
  local s = settings
  plot:setSeriesVisible(series.m, s.showM)
  plot:setSeriesVisible(series.s, s.showS)
  plot:setSeriesVisible(series.i, s.showI)
  plot:setSeriesVisible(series.varHigh, s.showVar)
  plot:setSeriesVisible(series.varLow, s.showVar)
end

local followButton = named("follow")

-- Keeps the window on the live end unless the user dragged it away from there.
local function updateWindow()
  local first = history.t[1] or 0
  local last = history.t[#history.t] or 0
  local visible = plot:getVisibleBounds()
  if view.set and (visible:getX() ~= view.set.x or visible:getWidth() ~= view.set.width) then
    if visible:getWidth() ~= view.set.width then view.whole = false end
    view.span = visible:getWidth()
    view.follow = visible:getX() + visible:getWidth() >= math.max(last, first + view.span) - HISTORY_STEP
  end
  if view.follow and view.whole then view.span = math.max(DEFAULT_SPAN, last - first) end
  local right = math.max(last, first + view.span)
  local gap = timeGap(view.span)
  if gap ~= view.gap then
    plot:setMajorGridLineGap(ui.AXIS_X, gap)
    view.gap = gap
  end
  plot:setViewableBounds(ui.Rectangle(first, view.yLo, right - first, view.yHi - view.yLo))
  local x = view.follow and right - view.span or visible:getX()
  local y, height = visible:getY(), visible:getHeight()
  if not view.set or view.set.yLo ~= view.yLo or view.set.yHi ~= view.yHi then
    y, height = view.yLo, view.yHi - view.yLo
  end
  plot:setVisibleBounds(ui.Rectangle(x, y, view.span, height))
  local now = plot:getVisibleBounds()
  view.set = { x = now:getX(), width = now:getWidth(), yLo = view.yLo, yHi = view.yHi }
  if followButton:isSelected() ~= view.follow then followButton:setSelected(view.follow) end
end

function onFollow()
  view.follow = followButton:isSelected()
  if view.follow then
    view.whole = true
    updateWindow()
  end
end
followButton:addActionListener(document:createAction("onFollow"))

-- Readouts ----------------------------------------------------------------------------------

local labels = {}
for _, name in ipairs({ "integrated", "integratedUnit", "targetLine", "shortTerm", "shortTermUnit",
                        "momentary", "momentaryUnit", "range", "maxMomentary", "maxMomentaryUnit",
                        "maxShortTerm", "maxShortTermUnit", "maxTruePeakL", "maxTruePeakR",
                        "meterValueM", "meterValueS", "meterValueI", "meterValueTpL", "meterValueTpR",
                        "status" }) do
  labels[name] = named(name)
end

local function applyUnits()
  local u = unit()
  for _, name in ipairs({ "integratedUnit", "shortTermUnit", "momentaryUnit", "maxMomentaryUnit",
                          "maxShortTermUnit" }) do
    setTextIfChanged(labels[name], u)
  end
  for _, name in ipairs({ "scaleMinUnit", "scaleMaxUnit", "bandLevel0Unit", "bandLevel1Unit" }) do
    setTextIfChanged(named(name), u)
  end
end

local function colorIfChanged(label, color)
  if not (label:getForegroundColor() == color) then label:setForegroundColor(color) end
end

local function showTruePeak(label, valueLabel, meter, level, maximum)
  setTextIfChanged(label, fmt(maximum))
  colorIfChanged(label, (isReading(maximum) and maximum > settings.clip) and ALARM or TEXT)
  setTextIfChanged(valueLabel, fmt(level))
  feed(meter, level, maximum)
end

local led = named("led")
local function showStatus()
  local text, color
  local full = controller:isHistoryFull()
  if full then
    text, color = "Full (Settings)", AMBER
  elseif controller:isPaused() then
    text, color = "Paused", AMBER
  elseif controller:isRecording() then
    text, color = "Measuring", ACCENT
  else
    text, color = "Stopped", IDLE
  end
  setTextIfChanged(labels.status, text)
  local tip = full
      and "The history is full: three minutes are measured. Settings, Measure until reset measures on, for hours."
      or ""
  if labels.status:getToolTipText() ~= tip then labels.status:setToolTipText(tip) end
  if not (led:getBackgroundColor() == color) then led:setBackgroundColor(color) end
end

local function showReadings()
  local integrated = controller:getIntegratedLoudness()
  local shortTerm = controller:getShortTermLoudness()
  local momentary = controller:getMomentaryLoudness()
  setTextIfChanged(labels.integrated, fmt(shown(integrated)))
  local deviation = isAudible(integrated) and string.format("   %+.1f LU", integrated - settings.target) or ""
  setTextIfChanged(labels.targetLine, string.format("TARGET %.1f LUFS", settings.target) .. deviation)
  setTextIfChanged(labels.shortTerm, fmt(shown(shortTerm)))
  setTextIfChanged(labels.momentary, fmt(shown(momentary)))
  local maxMomentary = controller:getMaxMomentaryLoudness()
  local maxShortTerm = controller:getMaxShortTermLoudness()
  setTextIfChanged(labels.range, fmt(controller:getLoudnessRange()))
  setTextIfChanged(labels.maxMomentary, fmt(shown(maxMomentary)))
  setTextIfChanged(labels.maxShortTerm, fmt(shown(maxShortTerm)))
  setTextIfChanged(labels.meterValueM, fmt(shown(momentary)))
  setTextIfChanged(labels.meterValueS, fmt(shown(shortTerm)))
  setTextIfChanged(labels.meterValueI, fmt(shown(integrated)))
  feed(meterM, shown(momentary), shown(maxMomentary))
  feed(meterS, shown(shortTerm), shown(maxShortTerm))
  feed(meterI, shown(integrated), shown(integrated))
  showTruePeak(labels.maxTruePeakL, labels.meterValueTpL, meterTpL, controller:getTruePeakLevel(0),
               controller:getMaxTruePeakLevel(0))
  showTruePeak(labels.maxTruePeakR, labels.meterValueTpR, meterTpR, controller:getTruePeakLevel(1),
               controller:getMaxTruePeakLevel(1))
end

function resetTruePeakLeft() controller:resetMaxTruePeak(0) end
function resetTruePeakRight() controller:resetMaxTruePeak(1) end
labels.maxTruePeakL:addMouseListener(document:createMouseListener("resetTruePeakLeft", ui.MOUSE_EVENT_TYPE_PRESSED))
labels.maxTruePeakR:addMouseListener(document:createMouseListener("resetTruePeakRight", ui.MOUSE_EVENT_TYPE_PRESSED))

-- Toolbar -----------------------------------------------------------------------------------

local presetBox = named("preset")
local pauseButton = named("pause")
local updating = false

local function currentPreset()
  local s = settings
  local size = s.scaleMax - s.scaleMin
  for index, p in ipairs(PRESETS) do
    local near = function(a, b) return math.abs(a - b) < 0.05 end
    if near(s.band0, p[1]) and near(s.band1, p[2]) and s.relative == p[3] and near(s.scaleMin, p[4])
        and near(size, p[5]) and near(s.target, p[6]) and near(s.clip, p[7]) then
      return index - 1
    end
  end
  return CUSTOM_PRESET
end

function onPreset()
  if updating then return end
  local p = PRESETS[presetBox:getSelectedIndex() + 1]
  if not p then return end
  controller:setBandColor(0, ui.Color(1, 0, 0, 1))
  controller:setBandColor(1, ui.Color(0, 0, 0, 1))
  controller:setBandColor(2, ui.Color(0, 0, 1, 1))
  controller:setBandLevel(0, p[1])
  controller:setBandLevel(1, p[2])
  controller:setRelativeScale(p[3])
  controller:setDoubleParameterValue(PARAM_SCALE_MIN, p[4])
  controller:setDoubleParameterValue(PARAM_SCALE_SIZE, p[5])
  controller:setTargetLevel(p[6])
  controller:setTruePeakClipLevel(p[7])
  controller:setGateEnabled(true)
  controller:setMomentaryVisible(true)
  controller:setShortTermVisible(true)
  controller:setIntegratedVisible(true)
  controller:setVarianceVisible(false)
  controller:setUseHostTransport(true)
end
presetBox:addActionListener(document:createAction("onPreset"))

function onPause() controller:setPaused(pauseButton:isSelected()) end
pauseButton:addActionListener(document:createAction("onPause"))

function onReset()
  controller:setRecording(true)
  controller:resetMaxTruePeak(0)
  controller:resetMaxTruePeak(1)
end
named("reset"):addActionListener(document:createAction("onReset"))

local meterPage, settingsPage = named("meterPage"), named("settingsPage")
local tabMeter, tabSettings = named("tabMeter"), named("tabSettings")
local function showPage(settingsShown)
  meterPage:setVisible(not settingsShown)
  settingsPage:setVisible(settingsShown)
  tabMeter:setSelected(not settingsShown)
  tabSettings:setSelected(settingsShown)
end
function onTabMeter() showPage(false) end
function onTabSettings() showPage(true) end
tabMeter:addActionListener(document:createAction("onTabMeter"))
tabSettings:addActionListener(document:createAction("onTabSettings"))

-- Settings page ------------------------------------------------------------------------------

local fields = {
  targetLevel = function(v) controller:setTargetLevel(v) end,
  clipLevel = function(v) controller:setTruePeakClipLevel(v) end,
  scaleMin = function(v) controller:setScaleMin(v) end,
  scaleMax = function(v) controller:setScaleMax(v) end,
  bandLevel0 = function(v) controller:setBandLevel(0, v) end,
  bandLevel1 = function(v) controller:setBandLevel(1, v) end,
}
local fieldValues = {
  targetLevel = function() return settings.target end,
  clipLevel = function() return settings.clip end,
  scaleMin = function() return settings.scaleMin end,
  scaleMax = function() return settings.scaleMax end,
  bandLevel0 = function() return settings.band0 end,
  bandLevel1 = function() return settings.band1 end,
}

local function refreshField(name)
  local field = named(name)
  if not field:hasFocus() then setTextIfChanged(field, string.format("%.1f", fieldValues[name]())) end
end

-- A field applies its number on Enter and when it loses the focus; anything else restores it.
local function commitField(name)
  local field = named(name)
  local value = tonumber(field:getText())
  if value and value >= -99 and value <= 99 then fields[name](value) end
  readSettings()
  field:setText(string.format("%.1f", fieldValues[name]()))
end

for name in pairs(fields) do
  local handler = "commit_" .. name
  _G[handler] = function() commitField(name) end
  local field = named(name)
  field:addActionListener(document:createAction(handler))
  field:addFocusListener(document:createFocusListener(handler, ui.FOCUS_EVENT_TYPE_LOST))
end

local checks = {
  relativeScale = { get = function() return settings.relative end, set = function(v) controller:setRelativeScale(v) end },
  gate = { get = function() return settings.gate end, set = function(v) controller:setGateEnabled(v) end },
  hostTransport = { get = function() return settings.hostTransport end, set = function(v) controller:setUseHostTransport(v) end },
  untilReset = { get = function() return settings.untilReset end, set = function(v) controller:setMeasuringUntilReset(v) end },
  showMomentary = { get = function() return settings.showM end, set = function(v) controller:setMomentaryVisible(v) end },
  settingMomentary = { get = function() return settings.showM end, set = function(v) controller:setMomentaryVisible(v) end },
  showShortTerm = { get = function() return settings.showS end, set = function(v) controller:setShortTermVisible(v) end },
  settingShortTerm = { get = function() return settings.showS end, set = function(v) controller:setShortTermVisible(v) end },
  showIntegrated = { get = function() return settings.showI end, set = function(v) controller:setIntegratedVisible(v) end },
  settingIntegrated = { get = function() return settings.showI end, set = function(v) controller:setIntegratedVisible(v) end },
  showVariance = { get = function() return settings.showVar end, set = function(v) controller:setVarianceVisible(v) end },
  settingVariance = { get = function() return settings.showVar end, set = function(v) controller:setVarianceVisible(v) end },
}
for name, check in pairs(checks) do
  local handler = "toggle_" .. name
  local box = named(name)
  _G[handler] = function() if not updating then check.set(box:isSelected()) end end
  box:addActionListener(document:createAction(handler))
end

local colorBoxes = {}
for band = 0, 2 do
  local box = named("bandColor" .. band)
  for _, entry in ipairs(COLORS) do
    box:addItem(ui.String(entry[1]))
  end
  colorBoxes[band] = box
  local handler = "color_" .. band
  _G[handler] = function()
    if updating then return end
    local entry = COLORS[box:getSelectedIndex() + 1]
    if entry and entry[2] then controller:setBandColor(band, ui.Color(entry[2], entry[3], entry[4], 1)) end
  end
  box:addActionListener(document:createAction(handler))
end

local function colorIndex(c)
  for index, entry in ipairs(COLORS) do
    if entry[2] and math.abs(c:getRed() - entry[2]) < 0.01 and math.abs(c:getGreen() - entry[3]) < 0.01
        and math.abs(c:getBlue() - entry[4]) < 0.01 then
      return index - 1
    end
  end
  return #COLORS - 1
end

local function refreshControls()
  updating = true
  for name in pairs(fields) do refreshField(name) end
  for name, check in pairs(checks) do
    local box = named(name)
    if box:isSelected() ~= check.get() then box:setSelected(check.get()) end
  end
  for band = 0, 2 do
    local c = settings.colors[band + 1]
    local index = colorIndex(c)
    if colorBoxes[band]:getSelectedIndex() ~= index then colorBoxes[band]:setSelectedIndex(index) end
    local swatch = named("bandSwatch" .. band)
    if not (swatch:getBackgroundColor() == c) then swatch:setBackgroundColor(c) end
  end
  local preset = currentPreset()
  if presetBox:getSelectedIndex() ~= preset then presetBox:setSelectedIndex(preset) end
  local paused = controller:isPaused()
  if pauseButton:isSelected() ~= paused then pauseButton:setSelected(paused) end
  updating = false
end

-- Saving the history: CSV into the user's data folder; the path is shown, and in full as a tip.
local savedPath = named("savedPath")
local function csvValue(v) return isReading(v) and string.format("%.2f", v) or "" end

function onSaveHistory()
  local folder = util.get_user_application_data_path("Halvern", "TAMSO Zuva", true)
  if not folder then
    savedPath:setText("No data folder could be made.")
    return
  end
  local path = folder .. "history-" .. os.date("%Y%m%d-%H%M%S") .. ".csv"
  local file, problem = io.open(path, "w")
  if not file then
    savedPath:setText("Could not write " .. tostring(problem))
    return
  end
  file:write("time_s,momentary_lufs,short_term_lufs,integrated_lufs,variance_lu\n")
  for k = 1, #history.t do
    file:write(string.format("%.1f,%s,%s,%s,%s\n", history.t[k], csvValue(history.m[k]),
                             csvValue(history.s[k]), csvValue(history.i[k]), csvValue(history.v[k])))
  end
  file:close()
  savedPath:setText("Saved " .. #history.t .. " points to " .. path)
  savedPath:setToolTipText(path)
end
named("saveHistory"):addActionListener(document:createAction("onSaveHistory"))

local version = controller:getVersion()
named("version"):setText("TAMSO Zuva " .. version:toString())

-- Refresh ------------------------------------------------------------------------------------

local appliedKey = nil
local ticks = 0

-- While no reading moves (no audio, or paused), only one tick in IDLE_TICKS refreshes everything:
-- an editor left open costs the host's UI thread next to nothing.
local IDLE_TICKS = 4
local lastReadings = {}
local idleTicks = 0

local function readingsMoved()
  local now = { controller:getMomentaryLoudness(), controller:getShortTermLoudness(),
                controller:getIntegratedLoudness(), controller:getTruePeakLevel(0),
                controller:getTruePeakLevel(1), controller:getMaxTruePeakLevel(0),
                controller:getMaxTruePeakLevel(1) }
  local moved = false
  for k = 1, #now do
    if now[k] ~= lastReadings[k] then moved = true end
  end
  lastReadings = now
  return moved
end

function tick()
  if not readingsMoved() and idleTicks < IDLE_TICKS - 1 then
    idleTicks = idleTicks + 1
    return
  end
  idleTicks = 0
  readSettings()
  local key = settingsKey()
  if key ~= appliedKey then
    applyUnits()
    applyMeterScales()
    applyPlotScale()
    if appliedKey then rebuildPlot() end
    appliedKey = key
  end
  applyCurveVisibility()
  fetchHistory()
  updateWindow()
  showReadings()
  showStatus()
  ticks = ticks + 1
  if ticks % 4 == 1 then refreshControls() end
end

tick()
document:createTimer("tick()", TICK, TICK, true)
