#pragma once
// Emscripten 3.1.6 ships a libc++ without the range algorithms. The dump code
// shared with kovarex-scenario uses std::ranges::find; this supplies the one
// overload it needs, and only for that older libc++.
#include <algorithm>
#include <iterator>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {
struct FindForOldLibcxx {
    template <class Range, class Value>
    constexpr auto operator()(Range&& r, const Value& v) const {
        return std::find(std::begin(r), std::end(r), v);
    }
};
inline constexpr FindForOldLibcxx find{};
}  // namespace std::ranges
#endif
