#include "form/background_work.h"

namespace numora {

void runWorkHere(const BackgroundWork& work, const std::function<void()>& atProgressPoint,
                 const std::function<bool()>& watched) {
  WorkPoints points;
  points.watched = watched;
  points.progressPoint = [&] {
    if (points.showsEveryStep() && work.showProgress) work.showProgress();
    if (atProgressPoint) atProgressPoint();
  };
  points.showPoint = [&] {
    if (points.showsEveryStep() && work.showProgress) work.showProgress();
  };
  std::exception_ptr failure;
  try {
    work.compute(points);
  } catch (...) {
    failure = std::current_exception();
  }
  if (work.showProgress) work.showProgress();
  if (work.finish) work.finish(failure);
}

}  // namespace numora
