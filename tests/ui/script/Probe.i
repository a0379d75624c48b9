// The "probe" test module: wrapped like the program's modules, sharing their class records.
%module probe

%include "ui/script/Kova.swg"

%{
#include "tests/ui/script/Probe.h"
%}

%include "tests/ui/script/Probe.h"
