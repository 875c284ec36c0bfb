// The request of one month's results page for the selected lottery, sent to the results site
// the user set on the "Internet-Options" tab.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "common/day_date.h"
#include "common/translatable.h"
#include "form/form.h"
#include "import/http_client.h"

namespace numora {

constexpr const char* kResultsPath = "/canada/keno-results";
constexpr const char* kNoResultsSite = NUMORA_TRANSLATABLE(
    "Numora", "Please enter the address of the results site on the Internet-Options tab.");

// Thrown when no results site is set; the update run tells the user where to set it.
class NoResultsSiteError : public std::runtime_error {
 public:
  NoResultsSiteError() : std::runtime_error(kNoResultsSite) {}
};

// The results site's address with a path, or nothing while no site is set.
std::optional<std::string> resultsSiteAddress(const Form& form, const std::string& path);

// The request for the month of day and the lottery, from the form's site and proxy fields.
// Throws for a missing or plain-http site and for a proxy port that is no integer, before
// anything is sent.
HttpRequest monthRequest(const Form& form, int lotteryIndex, DayCount day);
// The same request for another month and lottery.
void changeMonth(HttpRequest& request, int lotteryIndex, DayCount day);

// Sends the request and answers the site's response. The request runs on a thread of its own;
// whileWaiting runs every 20 ms until the answer is in, and once stop is requested the request
// is given up within a second (RequestCancelled). A failed request throws HttpError.
HttpResponse fetchMonth(HttpClient& http, HttpRequest request,
                        const std::function<void()>& whileWaiting, std::stop_token stop);

}  // namespace numora
