// The outside addresses and keys of the app. An empty one is not set.
#pragma once

#include <string>

namespace quorbix {

struct Settings {
    /// Base addresses of the web services, without a closing slash. With none, the URL of a request is its bare
    /// path ("/loadPex.php?...") and is answered on the device.
    std::string server;
    std::string dailyServer;
    std::string promotionServer;

    std::string storeId;
    std::string storePage;
    std::string developerPage;
    std::string socialPage;
    std::string picturesPage;
    std::string privacyPage;

    std::string advertKey;
};

} // namespace quorbix
