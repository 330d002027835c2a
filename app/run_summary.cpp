#include "app/run_summary.h"

namespace dorv {

// A cancel wins over everything, then an error or any failed step, then a needed restart.
std::int32_t RunExitCode(const TRunSummary& summary) {
  if (summary.Cancelled) return kExitCancelled;
  if (summary.EndedOnError || summary.StepsFailed > 0) return kExitFailure;
  if (summary.RestartNeeded) return kExitRestartNeeded;
  return kExitSuccess;
}

}  // namespace dorv
