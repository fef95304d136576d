#pragma once

// The exceptions of the image buffers and of the code that hands them sizes.

#include <exception>

namespace Helper {

// A size or count that is not positive, or too large to hold.
class CExceptionInvalidParameter : public std::exception {
public:
    ~CExceptionInvalidParameter() override = default;
    const char* what() const noexcept override { return "Invalid parameter detected"; }
};

// Two image sizes that must match differ.
class CExceptionInvalidImageMetric : public std::exception {
public:
    ~CExceptionInvalidImageMetric() override = default;
    const char* what() const noexcept override { return "Invalid image metric detected"; }
};

}  // namespace Helper
