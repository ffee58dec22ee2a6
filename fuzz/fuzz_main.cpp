#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_targets.h"

// Built once per target, with SWIVEL_FUZZ_TARGET naming the function of fuzz_targets.h.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SWIVEL_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
