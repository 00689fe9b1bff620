#pragma once

#include <exception>
#include <utility>

#include "application.h"

// Wraps an event handler so that its errors end in the default error box
// instead of unwinding through Qt's own frames, which are not built for it.
template <class Handler>
auto Guarded(Handler Body) {
  return [Body = std::move(Body)](auto&&...) {
    try {
      Body();
    } catch (const std::exception& E) {
      Application()->ShowException(E);
    }
  };
}
