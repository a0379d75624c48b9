// The "tamso" script module: the meter's controller (TamsoController, over plg's Controller),
// its history pages, the meter's views and its constants (property identifiers, label formats).
//
// Object arguments are strict (ui/script/KovaStrict.swg). A LoudnessHistory may stand for the
// raw data block of the controller's getPropertyValue and setPropertyValue (see
// plg/script/DataBlock.swg). Its array fields read as new tables of all their numbers and take
// a table of at most as many numbers, the rest becoming 0; the accessors (getTime(i), ...)
// read one number without the copy.
//
// Open after "util", "ui" and "plg": the controller's base and the views' bases live there.
%module tamso

%include "ui/script/Kova.swg"
%include "ui/script/KovaStrict.swg"
%include "plg/script/DataBlock.swg"

// Only the toolkit's classes this module names, with their bases: importing the whole "ui"
// module would make this wrapper cast between all of its classes.
%import(module="util") "util/WeakRef.h"
%import(module="util") "util/CString.h"
%import(module="ui") "ui/core/Object.h"
%import(module="ui") "ui/color/PaintPattern.h"
%import(module="ui") "ui/color/Color.h"
%import(module="ui") "ui/core/Point.h"
%import(module="ui") "ui/core/Dimension.h"
%import(module="ui") "ui/core/Rectangle.h"
%import(module="ui") "ui/core/Alignment.h"
%import(module="ui") "ui/core/Axis.h"
%import(module="ui") "ui/core/Orientation.h"
%import(module="ui") "ui/core/Event.h"
%import(module="ui") "ui/toolkit/events/ChangeEvent.h"
%import(module="ui") "ui/core/EventListener.h"
%import(module="ui") "ui/toolkit/events/ChangeListener.h"
%import(module="ui") "ui/graphics/Graphics.h"
%import(module="ui") "ui/toolkit/widgets/Component.h"
%import(module="ui") "ui/toolkit/widgets/ComponentUi.h"
%import "plg/script/Plg.i"

%{
#include <algorithm>
#include <vector>

#include "meter/controller/Controller.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "ui/graphics/Graphics.h"
#include "util/CString.h"
#include "meter/LoudnessHistory.h"
#include "meter/Parameters.h"
#include "meter/levelmeter/LevelMeter.h"
#include "meter/levelmeter/LevelMeterModel.h"
#include "meter/levelmeter/LevelMeterUi.h"
#include "meter/scatterplot/LabelFormat.h"
#include "meter/scatterplot/ScatterPlot.h"
#include "meter/scatterplot/ScatterPlotModel.h"
#include "meter/scatterplot/ScatterPlotUi.h"
#include "meter/viewfactory/TamsoModule.h"
#include "ui/script/ScriptState.h"
#include "ui/script/ScriptModules.h"
%}

%include <stdint.i>

// History pages
%typemap(out) double [ANY] {
  lua_createtable(L, (int)($1_dim0), 0);
  for (int i = 0; i < (int)($1_dim0); ++i) {
    lua_pushnumber(L, $1[i]);
    lua_rawseti(L, -2, i + 1);
  }
  SWIG_arg++;
}
%typemap(in, checkfn="lua_istable") double [ANY] (std::vector<double> values) {
  size_t const count = lua_objlen(L, $input);
  if (count > (size_t)($1_dim0)) {
    kova_pushferrstring(L, "Error in %s (arg %d), expected at most %d numbers got %d", "$symname", $argnum,
                        (int)($1_dim0), (int)count);
    SWIG_fail;
  }
  values.assign($1_dim0, 0.0);
  for (size_t i = 0; i < count; ++i) {
    lua_rawgeti(L, $input, (int)i + 1);
    if (!lua_isnumber(L, -1)) {
      lua_pop(L, 1);
      kova_pushferrstring(L, "Error in %s (arg %d), expected a number at index %d", "$symname", $argnum,
                          (int)i + 1);
      SWIG_fail;
    }
    values[i] = lua_tonumber(L, -1);
    lua_pop(L, 1);
  }
  $1 = values.data();
}
%typemap(memberin) double [ANY] {
  std::copy($input, $input + $1_dim0, $1);
}
KOVA_READONLY_STATIC(tamso::LoudnessHistory, tamso_LoudnessHistory, unsigned, MAX_HISTORY_POINTS)
// The accessors' point index and channel are checked: a script's index past the page is an error
// (Lua's formatter knows %d, %f and %s only).
%typemap(check) unsigned i {
  if ($1 >= tamso::LoudnessHistory::MAX_HISTORY_POINTS) {
    kova_pushferrstring(L, "Error in %s (arg %d), point %f is not in a page (0 to %d)", "$symname", $argnum,
                        (double)$1, (int)tamso::LoudnessHistory::MAX_HISTORY_POINTS - 1);
    SWIG_fail;
  }
}
%typemap(check) unsigned channel {
  if ($1 >= tamso::LoudnessHistory::TRUE_PEAK_CHANNELS) {
    kova_pushferrstring(L, "Error in %s (arg %d), channel %f is not in a page (0 to %d)", "$symname", $argnum,
                        (double)$1, (int)tamso::LoudnessHistory::TRUE_PEAK_CHANNELS - 1);
    SWIG_fail;
  }
}
%ignore tamso::LoudnessHistory::TRUE_PEAK_CHANNELS;
%include "meter/LoudnessHistory.h"
%clear double [ANY];
%clear unsigned i;
%clear unsigned channel;
PLG_DATA_BLOCK(tamso::LoudnessHistory, tamso__LoudnessHistory)
%constant unsigned MAX_HISTORY_POINTS = tamso::LoudnessHistory::MAX_HISTORY_POINTS;

// Controller
%rename(TamsoController) tamso::Controller;
%ignore tamso::Controller::NO_READING;
%include "meter/controller/Controller.h"

// Property identifiers; scripts reach the parameters through the controller's named accessors.
%ignore tamso::ParameterIndex;
%ignore tamso::SAVE_HISTORY_PATH_SIZE;
%include "meter/Parameters.h"

// The meter's views: level meter and scatter plot, with their models and painting delegates.
// Not wrapped: the plot's style record (scripts use the per-field accessors), its drawing
// constants and the free label formatter (the classes' getFormattedString serve).
%include "meter/levelmeter/LevelMeterModel.h"
%include "meter/levelmeter/LevelMeter.h"
%include "meter/levelmeter/LevelMeterUi.h"
%ignore tamso::formatLabel;
%include "meter/scatterplot/LabelFormat.h"
KOVA_ENUM_HANDLE(tamso::LabelFormat, LABEL_FORMAT, tamso::LABEL_FORMAT_HH_MM_SS,
                 tamso::LABEL_FORMAT_HH_MM_SS_000, tamso::LABEL_FORMAT_INT)
KOVA_READONLY_STATIC(tamso::ScatterPlotModel, tamso_ScatterPlotModel, tamso::SeriesId, INVALID_ID)
%ignore tamso::ScatterPlotModel::MINIMUM_EXTENT;
%include "meter/scatterplot/ScatterPlotModel.h"
%ignore tamso::ScatterPlot::SeriesStyle;
%ignore tamso::ScatterPlot::getSeriesStyle;
%ignore tamso::ScatterPlot::BAND_COUNT;
%ignore tamso::ScatterPlot::BAND_TOP;
%ignore tamso::ScatterPlot::BAND_BOTTOM;
%include "meter/scatterplot/ScatterPlot.h"
%ignore tamso::ScatterPlotUi::MINIMUM_LINE_SPACING;
%include "meter/scatterplot/ScatterPlotUi.h"

%wrapper %{
extern "C" int luaopen_tamso(lua_State* state);

extern "C++" {
namespace tamso {

bool openTamsoModule(ui::ScriptState& state) {
  return ui::openScriptModule(state, luaopen_tamso, "tamso");
}

}  // namespace tamso
}
%}
