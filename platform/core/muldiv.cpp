#include "muldiv.h"

#include <limits>

int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator) {
  if (Denominator == 0) return -1;
  const int64_t Product = int64_t(Number) * Numerator;
  const bool Negative = (Product < 0) != (Denominator < 0);
  // Magnitudes: |Product| <= 2^62 and |Denominator| <= 2^31, so nothing below overflows.
  const uint64_t AbsProduct = Product < 0 ? uint64_t(0) - uint64_t(Product) : uint64_t(Product);
  const uint64_t AbsDenominator =
      Denominator < 0 ? uint64_t(0) - uint64_t(int64_t(Denominator)) : uint64_t(Denominator);
  const uint64_t Quotient = (AbsProduct + AbsDenominator / 2) / AbsDenominator;
  const uint64_t Limit =
      Negative ? uint64_t(std::numeric_limits<int32_t>::max()) + 1 : std::numeric_limits<int32_t>::max();
  if (Quotient > Limit) return -1;
  return Negative ? int32_t(-int64_t(Quotient)) : int32_t(Quotient);
}
