/*
 * Keeps the ids of won challenges and the sum of their rewards in one store; finish writes both
 * and flushes once.
 */
#include "shell/challenge_record.hpp"

#include <algorithm>

namespace quorbix {

ChallengeRecord::ChallengeRecord(Store& store) : values{store} {
    values.defaultGroup({{"finished", StoreValue{StoreValue::List{}}}, {"score", 0}});
}

bool ChallengeRecord::isFinished(std::int64_t id) const {
    return std::ranges::count(values.numbers("finished"), id) > 0;
}

void ChallengeRecord::finish(const Challenge& challenge) {
    // Without this check a challenge won again would add its reward a second time.
    if (isFinished(challenge.id)) return;
    std::vector<std::int64_t> finished = values.numbers("finished");
    finished.push_back(challenge.id);
    values.set("finished", listOf(finished));
    values.set("score", challengeScore() + challenge.reward);
    values.flush();
}

} // namespace quorbix
