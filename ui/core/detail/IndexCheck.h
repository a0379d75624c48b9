#pragma once
// Index checks for operations that documents and scripts reach with any number: an index
// outside the collection is refused with one warning naming the operation, so callers answer
// null or change nothing instead of reading past the end.
//
// Thread contract: user-interface thread only (it logs).

namespace ui::detail {

// True when 0 <= index < size; otherwise logs "<operation>: index <index> is out of range
// (<size> elements); refused." as a warning and answers false.
bool checkIndex(char const* operation, long long index, unsigned int size);

}  // namespace ui::detail
