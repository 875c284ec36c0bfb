#include "import/month_request.h"

#include "common/translatable.h"

#include <atomic>
#include <chrono>
#include <future>

#include "common/text.h"
#include "draws/lottery.h"

namespace numora {
namespace {

constexpr auto kWaitInterval = std::chrono::milliseconds(20);

std::string siteAddress(const std::string& text) {
  std::string site(trim(text));
  while (!site.empty() && site.back() == '/') site.pop_back();
  if (site.empty()) throw NoResultsSiteError();
  if (site.find("://") == std::string::npos) site = "https://" + site;
  // The draws must come over TLS, so that nobody on the way can change them.
  if (site.rfind("https://", 0) != 0) {
    throw std::runtime_error(fillPattern(
        NUMORA_TRANSLATABLE("Numora", "The results site must be an https:// address: %1"), {site}));
  }
  return site;
}

}  // namespace

std::optional<std::string> resultsSiteAddress(const Form& form, const std::string& path) {
  try {
    return siteAddress(form.ResultsSiteEdit.text()) + path;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

HttpRequest monthRequest(const Form& form, int lotteryIndex, DayCount day) {
  const auto port = parseStrictInt(form.ProxyPortEdit.text());
  if (!port) {
    throw std::runtime_error(
        fillPattern(NUMORA_TRANSLATABLE("Numora", "'%1' is not a valid integer value"),
                    {form.ProxyPortEdit.text()}));
  }
  HttpRequest request;
  request.url = siteAddress(form.ResultsSiteEdit.text()) + kResultsPath;
  changeMonth(request, lotteryIndex, day);
  request.headers = {"Accept: text/html, */*",
                     "User-Agent: Mozilla/3.0 (compatible; Indy Library)"};
  // A field of blanks means no proxy, as an empty one does.
  request.proxyHost = std::string(trim(form.ProxyHostEdit.text()));
  request.proxyPort = *port;
  request.verifyCertificate = !form.AnyCertificateCheckBox.checked();
  return request;
}

void changeMonth(HttpRequest& request, int lotteryIndex, DayCount day) {
  const CivilDate date = decodeDate(day);
  char year[8];
  std::snprintf(year, sizeof year, "%04d", date.year);
  request.fields = {
      {"data_r", year},
      {"tryb", "xmiesiac"},
      {"data_m", std::to_string(date.month)},
      {"ig", lotteryIndex == kKenoAtlantic ? "Keno Atlantic" : "dailykeno-numbers"},
      {"sb", "\" Search \""},
  };
}

HttpResponse fetchMonth(HttpClient& http, HttpRequest request,
                        const std::function<void()>& whileWaiting, std::stop_token stop) {
  std::atomic<bool> cancel{false};
  request.cancel = &cancel;
  // A stop gives the request up at once, however long the site keeps silent.
  const std::stop_callback giveUp(stop, [&cancel] { cancel = true; });
  auto answer = std::async(std::launch::async, [&] { return http.post(request); });
  while (answer.wait_for(kWaitInterval) != std::future_status::ready) {
    if (whileWaiting) whileWaiting();
  }
  return answer.get();
}

}  // namespace numora
