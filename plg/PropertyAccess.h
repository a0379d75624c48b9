#pragma once
// Property blocks between a caller and a plug-in, checked against the size the plug-in declares:
// what every binding of the controller delegate does on its way to the plug-in.
//
// Threads: those of the property operations of Plugin (any thread but the audio thread).

#include "plg/Plugin.h"

namespace plg {

// Copies property `id` into `data`. On entry *nBytes is the capacity of `data`; on success it is the
// property's declared size. False, leaving `data` alone, for identifiers the plug-in does not know
// and for a capacity below the declared size (logged as "<owner>::getPropertyValue() ...").
bool get_property_value(Plugin<double>& plugin, unsigned id, void* data, unsigned* nBytes, const char* owner);

// Hands a block of exactly the declared size to the plug-in; false for any other size (logged as
// "<owner>::setPropertyValue() ...") and when the plug-in refuses it.
bool set_property_value(Plugin<double>& plugin, unsigned id, const void* data, unsigned nBytes,
                        const char* owner);

}  // namespace plg
