#include "services/promotion.hpp"

#include "platform/form.hpp"
#include "services/score_protocol.hpp"
#include "services/store_links.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

namespace {

constexpr Size tileSize{100, 100};

struct Promotion {
    std::string image;
    std::string storeLink;
};

WebRequest promotionRequest(const AppShell& shell) {
    return {shell.settings.promotionServer + "/promo/loadAndroidIcon.php?num" + cacheBreaker(shell)};
}

std::optional<Promotion> promotionOf(const WebReply& reply) {
    FormFields fields = decodeForm(reply.value_or(""));
    const std::optional<std::string> link = storeLinkOf(fields["link"]);
    if (fields["image"].empty() || !link) return std::nullopt;
    return Promotion{fields["image"], *link};
}

} // namespace

PhotoHolder::PhotoHolder(Node& parent, AppShell& appShell, std::string name, Point centre, Size size)
    : Node{parent, std::move(name), Rect::around(centre, size)}, shell{appShell} {
    clipChildren(theme::cardCorner);
    hide();
}

void PhotoHolder::loadImage(const std::string& address, const std::string& link) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) return;
    if (link.starts_with("https://") || link.starts_with(storeLinkStart))
        onPress([this, link] { shell.openLink(link); });

    request({address}, [this](const WebReply& reply) {
        std::optional<Bitmap> picture = reply ? shell.system().decodePicture(*reply) : std::nullopt;
        setVisible(picture.has_value());
        if (!picture) return;
        add<Drawing>("picture", bounds(),
                     [bitmap = std::move(*picture)](Painter& painter, Rect box) { painter.drawBitmap(bitmap, box); });
    });
}

void addPromotionTile(Node& parent, AppShell& shell, Point centre) {
    auto& tile = parent.add<PhotoHolder>(shell, "promotion", centre, tileSize);
    tile.request(promotionRequest(shell), [&tile](const WebReply& reply) {
        if (const auto promotion = promotionOf(reply)) tile.loadImage(promotion->image, promotion->storeLink);
    });
}

void initMoreApps(AppShell& shell, Node& button) {
    button.request(promotionRequest(shell), [&shell, &button](const WebReply& reply) {
        button.setVisible(reply.has_value());
        if (const auto promotion = promotionOf(reply))
            button.onPress([&shell, link = promotion->storeLink] { shell.openLink(link); });
    });
}

} // namespace quorbix
