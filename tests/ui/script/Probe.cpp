/*
 * Keeps file-level live counts for Counted and Plain, raised by each constructor and lowered by
 * each destructor. It also keeps at most one Counted in kept and one Plain in adopted, so tests
 * can compare counts before and after scripts run, collect or close.
 */
#include "tests/ui/script/Probe.h"

#include <memory>
#include <stdexcept>

namespace probe {

namespace {

int countedAlive = 0;
int plainAlive = 0;
util::Ref<Counted> kept;
std::unique_ptr<Plain> adopted;

}  // namespace

Counted::Counted() {
  ++countedAlive;
}
Counted::~Counted() {
  --countedAlive;
}
int Counted::getAlive() {
  return countedAlive;
}

Plain::Plain() {
  ++plainAlive;
}
Plain::~Plain() {
  --plainAlive;
}
int Plain::getAlive() {
  return plainAlive;
}

void keep(Counted* object) {
  kept.reset(object);
}
Counted* getKept() {
  return kept.get();
}
int getKeptRefCount() {
  // Answers zero when nothing is kept, so it can be read after dropKept without a null check.
  return kept ? kept->getRefCount() : 0;
}
void dropKept() {
  kept.reset();
}

void adoptPlain(Plain* object) {
  adopted.reset(object);
}
void dropAdopted() {
  adopted.reset();
}

void throwError(char const* text) {
  throw std::runtime_error(text);
}
void throwUnknown() {
  throw 42;
}

}  // namespace probe
