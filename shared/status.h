#pragma once
// The outcome of an operation that can fail, with the reason a user is told.

#include <string>
#include <utility>

namespace velt {

class Status {
  public:
    Status() = default;
    static Status failure(std::string reason) { return Status(std::move(reason)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& reason() const { return reason_; }

  private:
    explicit Status(std::string reason) : ok_(false), reason_(std::move(reason)) {}
    bool ok_ = true;
    std::string reason_;
};

}  // namespace velt
