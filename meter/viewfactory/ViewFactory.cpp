#include "meter/viewfactory/ViewFactory.h"

#include <string>

#include "meter/controller/Controller.h"
#include "meter/levelmeter/LevelMeter.h"
#include "meter/scatterplot/ScatterPlot.h"
#include "meter/viewfactory/TamsoModule.h"
#include "plg/script/PlgModule.h"
#include "ui/document/Document.h"
#include "ui/document/XmlReader.h"
#include "ui/script/ScriptState.h"
#include "util/Log.h"
#include "util/Ref.h"

namespace tamso {

namespace {

// Each step needs the one before: tamso's classes derive from plg's, and "controller" is one.
void openScripting(ui::Document& document, Controller* controller) {
  ui::ScriptState* state = document.getState();
  if (state && plg::openPlgModule(*state) && openTamsoModule(*state)) {
    document.bindGlobal("controller", "_p_tamso__Controller", controller);
  }
}

// An empty directory would name a file in whatever the host's working directory is. The reader
// says why a file does not parse, but nothing of one it cannot open: the editor would open empty
// without a word.
void readInterface(ui::Document& document, std::string const& directory) {
  if (directory.empty()) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "ViewFactory: No data directory; \"" << ViewFactory::DOCUMENT_NAME << "\" not read.";
    }
    return;
  }
  std::string const path = directory + ViewFactory::DOCUMENT_NAME;
  if (!ui::XmlReader(path.c_str(), &document).read() &&
      util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "ViewFactory: Failed to read \"" << path << "\"; the editor stays empty.";
  }
}

}  // namespace

std::unique_ptr<ui::Document> ViewFactory::createView(ui::NativePeerType type,
                                                      plg::ControllerDelegate* delegate) {
  util::Ref<Controller> controller = util::Ref<Controller>::adopt(new Controller(delegate));
  auto document = std::make_unique<ui::Document>(type);
  openScripting(*document, controller.get());
  document->addResource(controller.get());
  std::string const directory = controller->getDataDirectory();
  // From here the document alone keeps the controller alive.
  controller = nullptr;
  document->registerComponent("level-meter", "_p_tamso__LevelMeter", ui::Document::allocate<LevelMeter>);
  document->registerComponent("scatter-plot", "_p_tamso__ScatterPlot", ui::Document::allocate<ScatterPlot>);
  readInterface(*document, directory);
  return document;
}

ui::Dimension ViewFactory::getDefaultSize() {
  return ui::Dimension(640, 521);
}

}  // namespace tamso
