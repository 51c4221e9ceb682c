// What each web service replies when the device stands in for it.
#pragma once

#include "content/library.hpp"
#include "localweb/scoreboard.hpp"
#include "platform/form.hpp"
#include "platform/web.hpp"

namespace quorbix {

WebReply answerSubmit(const FormFields& form, Scoreboard& scoreboard, Date today);
WebReply answerScoreList(const FormFields& query, Scoreboard& scoreboard, Date today);
WebReply answerNews(const FormFields& query, Scoreboard& scoreboard, Date today);
WebReply answerChallenges(const Library& library);
WebReply answerDailyPuzzles(const FormFields& query, const Library& library, Date today);

} // namespace quorbix
