/*
 * Carries success or an error message as a return value. Status holds just an optional message,
 * while Result holds a value or a message and can be built from a failed Status, so an error
 * passes up with its text intact.
 */
#pragma once
// Errors as values on fallible paths (loading, saving, opening stores).
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

class [[nodiscard]] Status {
public:
    Status() = default;
    static Status Ok() { return {}; }
    static Status Fail(std::string message) { Status s; s._error = std::move(message); return s; }

    // A missing message means success, not an empty one: Fail("") still counts as a failure.
    bool IsOk() const { return !_error.has_value(); }
    explicit operator bool() const { return IsOk(); }
    const std::string& Message() const { static const std::string empty; return _error ? *_error : empty; }

private:
    std::optional<std::string> _error;
};

// A value or the message of why there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _v(std::move(value)) {}
    Result(Status failed) : _v(failed.Message()) {}
    static Result Fail(std::string message) { return Result(Status::Fail(std::move(message))); }

    bool IsOk() const { return std::holds_alternative<T>(_v); }
    explicit operator bool() const { return IsOk(); }
    // Test IsOk() first: std::get throws std::bad_variant_access when the Result holds a message.
    T& Value() { return std::get<T>(_v); }
    const T& Value() const { return std::get<T>(_v); }
    T* operator->() { return &Value(); }
    const std::string& Message() const { static const std::string empty; return IsOk() ? empty : std::get<std::string>(_v); }

private:
    std::variant<T, std::string> _v;
};

} // namespace engine
