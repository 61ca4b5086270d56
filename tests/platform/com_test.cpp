/*
 * Checks the wrappers around COM values and objects: numbers and arrays are read through
 * references, and a value that does not fit the wanted type throws TWindowsError instead of
 * yielding a default. Creating an object also has to initialise COM on the thread, once, and to
 * accept an apartment chosen by someone else.
 */
#include "platform/com.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace vexo {
namespace {

// The VARIANT carries the address of value and no copy, so a conversion has to fetch the number
// through the pointer.
template <class T>
TVariant ReferenceTo(T& value, VARTYPE type) {
  VARIANT reference{};
  reference.vt = VT_BYREF | type;
  reference.byref = &value;
  return TVariant(reference);
}

TEST(Variant, TakesAnyNumberButNeverAnEmptyValue) {
  short small = -3;
  float single = 2.5;
  // CY counts ten-thousandths, so 12500 is 1.25.
  CY currency{.int64 = 12500};
  EXPECT_EQ(ReferenceTo(small, VT_I2).ToInt(), -3);
  EXPECT_EQ(ReferenceTo(single, VT_R4).ToDouble(), 2.5);
  EXPECT_EQ(ReferenceTo(currency, VT_CY).ToDouble(), 1.25);
  EXPECT_TRUE(TVariant(1).ToBool());

  EXPECT_THROW(TVariant().ToDouble(), TWindowsError);
  EXPECT_THROW(TVariant().ToBool(), TWindowsError);
  // 1e10 is beyond the 2147483647 that a 32-bit integer can hold.
  EXPECT_THROW(TVariant(1e10).ToInt(), TWindowsError);
  EXPECT_THROW(TVariant(1).ToArray(), TWindowsError);
  EXPECT_THROW(TVariant(1).ToObject(), TWindowsError);
  EXPECT_THROW(TVariant(TDispatch()).ToObject(), TWindowsError);
  EXPECT_THROW(TDispatch().Get(L"Count"), TWindowsError);
}

TEST(Variant, ReadsATypedArrayWithANegativeLowerBound) {
  // The two elements have the indexes -1 and 0, while pvData is still filled from 0.
  SAFEARRAY* array = SafeArrayCreateVector(VT_R4, -1, 2);
  static_cast<float*>(array->pvData)[0] = 1.5;
  static_cast<float*>(array->pvData)[1] = -4;
  const std::vector<TVariant> elements = ReferenceTo(array, VT_ARRAY | VT_R4).ToArray();
  SafeArrayDestroy(array);

  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].ToDouble(), 1.5);
  EXPECT_EQ(elements[1].ToDouble(), -4);
}

TEST(Dispatch, InitialisesComOnceAndToleratesEitherApartment) {
  const auto errorOfCreating = [] {
    try {
      TDispatch::Create(CLSID_NULL);
    } catch (const TWindowsError& error) {
      return static_cast<HRESULT>(error.Code);
    }
    return S_OK;
  };
  EXPECT_EQ(errorOfCreating(), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(errorOfCreating(), REGDB_E_CLASSNOTREG);
  // The refusal shows that the first creation put the thread in a single-threaded apartment. A
  // refused call needs no CoUninitialize.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);

  CoUninitialize();
  // S_OK after a single CoUninitialize proves that two creations initialised COM only once.
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  EXPECT_EQ(errorOfCreating(), REGDB_E_CLASSNOTREG);
  CoUninitialize();
}

// The four letters become bytes 61 69 41 44, the first one highest.
static_assert(MemberCode("aiAD").Id == 0x61694144);

}  // namespace
}  // namespace vexo
