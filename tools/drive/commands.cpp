/*
 * Carries out one line of text on a HeadlessApp and answers with one JSON object. The line is cut
 * into a command and its argument, and run either returns what the command asked for or acts on
 * the app and adds nothing. After that, runCommand puts the app's state and clock in front of the
 * addition. A std::runtime_error on the way becomes a reply with "ok" false, so the next line can
 * still be run.
 */
#include "drive/commands.hpp"

#include "hosts/common/store_json.hpp"
#include "hosts/headless/parse_number.hpp"

#include <nlohmann/json.hpp>

namespace quorbix {
namespace {

using Json = nlohmann::ordered_json;

constexpr Millis longestWait = std::chrono::days{31};
constexpr double farthestTouch = 1e6;

/// The first word, and all after the space that ends it.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    // Cuts at the first space only: "wheel 5 10 20" gives "wheel" and "5 10 20".
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

double parseUnits(std::string_view text) { return parseNumber(trimmed(text), -farthestTouch, farthestTouch); }

Point parsePoint(std::string_view text) {
    const auto [x, y] = splitWord(trimmed(text));
    // Each part is trimmed again, so several spaces between x and y do no harm.
    return {parseUnits(x), parseUnits(y)};
}

// Keeps two decimals, so 12.3456 becomes 12.35.
double rounded(double value) { return std::round(value * 100) / 100; }

Json jsonOf(const NodeView& node) {
    const Rect box = node.box;
    Json json{{"path", node.path},
              {"name", node.name},
              {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
              {"alpha", rounded(node.alpha)}};
    // The keys from here on appear only when they apply, so a reader must take a missing one as
    // false or empty.
    if (node.ownsText) json.update(Json{{"text", node.text}, {"size", rounded(node.textSize)}});
    if (node.cut) json["cut"] = true;
    if (!node.look.empty()) json["look"] = node.look;
    if (node.touch) json["touch"] = true;
    return json;
}

// The visitor for std::visit, which does not compile unless every alternative of Event can be
// passed to one of these overloads.
struct EventToJson {
    Json operator()(const SoundEvent& event) const {
        Json json{{"kind", "sound"}, {"name", soundName(event.sound)}, {"volume", event.volume}};
        if (event.loops > 0) json["loops"] = event.loops;
        return json;
    }
    Json operator()(const WebRequest& request) const {
        const char* method = request.method == WebRequest::Method::Post ? "POST" : "GET";
        return {{"kind", "request"}, {"method", method}, {"url", request.url}, {"body", request.body}};
    }
    Json operator()(const LinkEvent& event) const { return {{"kind", "link"}, {"url", event.url}}; }
    Json operator()(const ShareEvent& event) const {
        return {{"kind", "share"}, {"title", event.title}, {"text", event.text}};
    }
    Json operator()(const AdvertEvent& event) const { return {{"kind", "advert"}, {"call", event.call}}; }
};

Json tree(const HeadlessApp& app) {
    Json nodes = Json::array();
    for (const NodeView& node : shownNodes(app.stage())) nodes.push_back(jsonOf(node));
    return nodes;
}

Json takeEvents(HeadlessApp& app) {
    Json events = Json::array();
    // The exchange leaves the app with an empty list, so each event is reported once.
    for (const Event& event : std::exchange(app.events(), {})) events.push_back(std::visit(EventToJson{}, event));
    return events;
}

void tap(HeadlessApp& app, std::string_view target) {
    // "10 20" is a point, while "play button" starts with a letter and is looked up as a node, as
    // is a target without a space. The test for a space comes first and also ensures that there is
    // a character at index 0.
    const bool isPoint =
        target.find(' ') != std::string_view::npos && !std::isalpha(static_cast<unsigned char>(target[0]));
    app.tap(isPoint ? parsePoint(target) : app.node(target).centre());
}

void turnWheel(HeadlessApp& app, std::string_view arguments) {
    // The amount comes before the place: "-3 100 200" turns the wheel by -3 at x 100, y 200.
    const auto [units, place] = splitWord(arguments);
    app.wheel(parsePoint(place), parseUnits(units));
}

/// Answers what the command adds to its reply.
Json run(HeadlessApp& app, std::string_view line, double shotScale) {
    const auto [command, rest] = splitWord(line);
    // Commands use this trimmed copy, except "type", which takes the untrimmed rest so that spaces
    // at either end are typed too.
    const std::string argument{trimmed(rest)};

    if (command == "tree") return {{"nodes", tree(app)}};
    if (command == "events") return {{"events", takeEvents(app)}};
    // Without an argument, "store" and "shot" match nothing below either and end in the error.
    if (command == "store" && !argument.empty()) return {{"values", Json::parse(toJson(app.store(argument)))}};
    if (command == "shot" && !argument.empty()) return {{"paintMs", rounded(app.shot(argument, shotScale).count())}};

    // Arguments are parsed before the app is called, so one that fails to parse leaves the app as
    // it was.
    if (command == "wait")
        app.wait(Millis{parseNumber<Millis::rep>(argument, 0, longestWait.count())});
    else if (command == "menu")
        app.openMenu();
    else if (command == "open")
        app.openGame(parseGame(argument));
    else if (command == "howto")
        app.openHowTo(parseGame(argument));
    else if (command == "tap")
        tap(app, argument);
    else if (command == "down")
        app.touch(TouchPhase::Press, parsePoint(argument));
    else if (command == "move")
        app.touch(TouchPhase::Move, parsePoint(argument));
    else if (command == "up")
        app.touch(TouchPhase::Release, parsePoint(argument));
    else if (command == "wheel")
        turnWheel(app, argument);
    else if (command == "key")
        app.key(parseKey(argument));
    else if (command == "type")
        app.type(rest);
    else if (command == "focus" && (argument == "on" || argument == "off"))
        app.focus(argument == "on");
    else if (command == "restart")
        app.restart(HeadlessApp::Ending::Quit);
    else if (command == "kill")
        app.restart(HeadlessApp::Ending::Kill);
    else
        throw std::runtime_error{fmt::format("\"{}\" is not a command", line)};
    // An empty object and not a default Json, which is null and would make the update in
    // runCommand throw.
    return Json::object();
}

} // namespace

std::string runCommand(HeadlessApp& app, std::string_view line, double shotScale) {
    Json reply;
    try {
        const Json added = run(app, line, shotScale);
        // Read after the command has run, so state and time already include its effect.
        reply = {{"ok", true}, {"state", app.state()}, {"ms", app.now().count()}};
        reply.update(added);
    } catch (const std::runtime_error& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the reply on one line. Bytes that are not UTF-8 are replaced, where
    // the default handler would throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace quorbix
