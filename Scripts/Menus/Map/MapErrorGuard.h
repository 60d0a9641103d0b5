#pragma once
// The map's drawing and clicks stop at the first error: it is logged and sent as a non-fatal
// report after the given breadcrumb, and what was already done stays.
#include <functional>
#include <string>

namespace MF {

void RunMapGuarded(const std::string& breadcrumb, const std::function<void()>& body);

}  // namespace MF
