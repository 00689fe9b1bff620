#pragma once

#include "calculation.h"

// A host that shows nothing: the run's own cost.
class TQuietHost : public TCalculationHost {
 public:
  void SetStatusText(const QString&) override {}
  void SetProgress(int32_t, int64_t, int64_t) override {}
  bool AbortRequested() const override { return false; }
};
