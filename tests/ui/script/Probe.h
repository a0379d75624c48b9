#pragma once
// Program code for the binding tests, wrapped as the "probe" script module (Probe.i): classes
// that count their live instances, holders that play the program's side of ownership, and
// calls that throw.

#include "util/Ref.h"
#include "util/RefCount.h"

namespace probe {

// Reference counted, like the toolkit's objects.
class Counted : public util::RefCount {
 public:
  Counted();
  ~Counted() override;
  static int getAlive();
};

// Not counted: collection destroys it unless the script disowned it.
class Plain {
 public:
  Plain();
  ~Plain();
  static int getAlive();
};

// The program's one retained Counted, as a container retains a child.
void keep(Counted* object);
Counted* getKept();
int getKeptRefCount();
void dropKept();

// Takes over a disowned Plain, as program code takes over what scripts hand it.
void adoptPlain(Plain* object);
void dropAdopted();

void throwError(char const* text);
void throwUnknown();

}  // namespace probe
