#pragma once

#include "calculation.h"

// A host that shows nothing and handles no events: the run's own cost.
class TQuietHost : public TCalculationHost {
 public:
  void SetStatusText(const QString&) override {}
  void SetProgress(int32_t) override {}
  void ProcessMessages() override {}
  bool AbortRequested() const override { return false; }
};
