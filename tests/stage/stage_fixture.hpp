// A bare stage, and a log of what its nodes were told.
#pragma once

#include "stage/stage.hpp"

#include <gmock/gmock.h>

namespace quorbix {

using testing::ElementsAre;
using testing::IsEmpty;

class StageFixture : public testing::Test {
protected:
    struct NoTypesetter final : Typesetter {
        std::shared_ptr<const TextLayout> layOut(std::string_view, Font, double, Align,
                                                 std::span<const ColorSpan>) override {
            return nullptr;
        }
    };

    /// Answers each request with its own URL.
    struct EchoWeb final : Web {
        // The answer is only queued here and given by poll, so a request may be cancelled in
        // between. Tickets count up from 1, and the map hands the answers out in that order.
        Ticket send(WebRequest request, std::function<void(WebReply)> done) override {
            waiting[++lastTicket] = [request, done] { done(request.url); };
            return lastTicket;
        }
        void cancel(Ticket ticket) override { waiting.erase(ticket); }
        // Each entry leaves the map before it runs, so an answer may send or cancel requests
        // without disturbing the loop; one sent meanwhile is answered in the same poll.
        void poll() override {
            while (!waiting.empty()) waiting.extract(waiting.begin()).mapped()();
        }
        bool isBusy() const override { return !waiting.empty(); }

        Ticket lastTicket = 0;
        std::map<Ticket, Action> waiting;
    };

    Action note(std::string word) {
        return [this, word] { log.push_back(word); };
    }
    /// Notes the word with the time: "tick@50".
    Action noteTime(std::string word) {
        return [this, word] { log.push_back(word + '@' + std::to_string(stage.now().count())); };
    }
    // Hands over the log and leaves it empty for the next check.
    std::vector<std::string> noted() { return std::exchange(log, {}); }

    void tap(Point at) {
        stage.touch(TouchPhase::Press, at);
        stage.touch(TouchPhase::Release, at);
    }

    // Both must stand before the stage, which is built with them and destroyed before them.
    NoTypesetter typesetter;
    EchoWeb web;
    Stage stage{typesetter, web, 1};
    Node& root = stage.root();
    std::vector<std::string> log;
};

} // namespace quorbix
