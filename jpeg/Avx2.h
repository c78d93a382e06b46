#pragma once

namespace quillark::jpeg {

// Whether the processor runs the AVX2 forms of the decoder's row loops (the files built with
// -mavx2), which are called only when it does.
bool HasAvx2();

}  // namespace quillark::jpeg
