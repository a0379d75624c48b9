#pragma once
// Counted sharing and self-cleaning listener registrations, in one include.

#include "util/AutoRef.h"
#include "util/ListenerList.h"
#include "util/RefCount.h"
#include "util/ReferenceListener.h"
#include "util/WeakRef.h"
