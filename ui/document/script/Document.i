// The "ui" module's documents and document windows (included by Ui.i): what scripts reach
// through the "document" global and the windows it makes (DocumentDialog, DocumentFrame,
// DocumentWindow, with script type names "_p_ui__DocumentWindowTT_ui__Dialog_t" and so on).
//
// A component found by name or created by kind comes out typed as its recorded kind's class
// (a "button" as ui::Button), not as ui::Component.
//
// Left out: constructing a document (a document belongs to program code or to its window),
// registering kinds (scripts cannot make an allocator), temporary files and the nesting limit
// of window reads (program policy, not vocabulary).

%{
#include "ui/document/Document.h"
#include "ui/document/DocumentWindowT.h"
%}

%ignore ui::Document::Document;
%ignore ui::Document::registerComponent;
%ignore ui::Document::addTemporaryFile;
%ignore ui::Document::kMaxWindowReadDepth;
%nodefaultctor ui::Document;

%typemap(out) ui::Component* getComponentByName, ui::Component* createComponent {
  // Looked up in the shared records: kinds of other modules ("_p_tamso__...") are found too.
  char const* kind = $1 ? arg1->getComponentScriptType($1) : nullptr;
  swig_module_info* module = SWIG_Lua_GetModule(L);
  swig_type_info* type = kind && module ? SWIG_TypeQueryModule(module, module, kind) : nullptr;
  if (type && type->clientdata) {
    kova_push_object(L, $1, type, 0, arg1->getComponentAddress($1));
  } else {
    kova_push_object(L, $1, $1_descriptor, 0);
  }
  SWIG_arg++;
}

%include "ui/document/Document.h"
// The explicit instantiations are the compiler's business; %template below makes the classes.
#pragma SWIG nowarn=327
%include "ui/document/DocumentWindowT.h"

%template(DocumentWindow) ui::DocumentWindowT<ui::Window>;
%template(DocumentFrame) ui::DocumentWindowT<ui::Frame>;
%template(DocumentDialog) ui::DocumentWindowT<ui::Dialog>;
