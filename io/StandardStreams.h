#pragma once

namespace quillark {

// Makes sure that descriptors 0, 1 and 2 are open, so that no file the program opens later
// takes one of them and is then read or written as a standard stream. A closed one is opened
// on /dev/null for reading only: writing to a standard output or error that was closed still
// fails, as it would have. Returns false when /dev/null cannot be opened.
bool KeepStandardStreamsOpen();

}  // namespace quillark
