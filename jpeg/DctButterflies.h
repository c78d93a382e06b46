#pragma once

// The butterflies of the inverse DCT, shared by its forms (InverseDct.cpp and
// InverseDctAvx2.cpp, both built with -ffp-contract=off).

namespace quillark::jpeg {

// The butterflies of one column or row: x[k] holds the dequantised coefficient k and becomes
// sample k. V is float or a vector of floats; every lane of a vector takes the same steps in
// the same order as a float would. Inlined, so that a vector's eight values stay in
// registers.
template <typename V>
[[gnu::always_inline]] inline void Butterflies(V (&x)[8]) {
  const V tmp10 = x[0] + x[4];
  const V tmp11 = x[0] - x[4];
  const V tmp13 = x[2] + x[6];
  const V tmp12 = (x[2] - x[6]) * 1.414213562f - tmp13;
  const V tmp0 = tmp10 + tmp13;
  const V tmp3 = tmp10 - tmp13;
  const V tmp1 = tmp11 + tmp12;
  const V tmp2 = tmp11 - tmp12;

  const V z13 = x[5] + x[3];
  const V z10 = x[5] - x[3];
  const V z11 = x[1] + x[7];
  const V z12 = x[1] - x[7];
  const V tmp7 = z11 + z13;
  const V tmp11b = (z11 - z13) * 1.414213562f;
  const V z5 = (z10 + z12) * 1.847759065f;
  const V tmp10b = 1.082392200f * z12 - z5;
  const V tmp12b = -2.613125930f * z10 + z5;
  const V tmp6 = tmp12b - tmp7;
  const V tmp5 = tmp11b - tmp6;
  const V tmp4 = tmp10b + tmp5;

  x[0] = tmp0 + tmp7;
  x[7] = tmp0 - tmp7;
  x[1] = tmp1 + tmp6;
  x[6] = tmp1 - tmp6;
  x[2] = tmp2 + tmp5;
  x[5] = tmp2 - tmp5;
  x[4] = tmp3 + tmp4;
  x[3] = tmp3 - tmp4;
}

// The butterflies when x[4..7] are zero: the steps that remain of the full ones, each with
// the same value up to the sign of a zero, which truncation ignores (x + 0 = x - 0 = x,
// 0 - x = -x, -c * -x = c * x); z10 + z12 and z11 - z13 are both x[1] - x[3].
template <typename V>
[[gnu::always_inline]] inline void ButterfliesOfLowFour(V (&x)[8]) {
  const V tmp12 = x[2] * 1.414213562f - x[2];
  const V tmp0 = x[0] + x[2];
  const V tmp3 = x[0] - x[2];
  const V tmp1 = x[0] + tmp12;
  const V tmp2 = x[0] - tmp12;

  const V tmp7 = x[1] + x[3];
  const V difference = x[1] - x[3];
  const V tmp11b = difference * 1.414213562f;
  const V z5 = difference * 1.847759065f;
  const V tmp10b = 1.082392200f * x[1] - z5;
  const V tmp12b = 2.613125930f * x[3] + z5;
  const V tmp6 = tmp12b - tmp7;
  const V tmp5 = tmp11b - tmp6;
  const V tmp4 = tmp10b + tmp5;

  x[0] = tmp0 + tmp7;
  x[7] = tmp0 - tmp7;
  x[1] = tmp1 + tmp6;
  x[6] = tmp1 - tmp6;
  x[2] = tmp2 + tmp5;
  x[5] = tmp2 - tmp5;
  x[4] = tmp3 + tmp4;
  x[3] = tmp3 - tmp4;
}

}  // namespace quillark::jpeg
