// Tells the addresses of the web from other links.
#pragma once

#include <string_view>

namespace quorbix {

/// http or https, with a host.
constexpr bool isWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

} // namespace quorbix
