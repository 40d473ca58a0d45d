// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 16-bit signed integer whose arithmetic never wraps: a result outside
// -32768..32767 throws OverflowError, which the application reports and ends on.
#include <compare>
#include <stdexcept>
#include <string>

class OverflowError : public std::overflow_error {
public:
    // What overflowed, so that the player is told it in their language; what()
    // says it in the game's own.
    OverflowError(const std::string &what, bool assignment, long long a, char op, long long b, long long result)
        : std::overflow_error(what), assignment(assignment), a(a), op(op), b(b), result(result)
    {
    }
    bool assignment;
    long long a;
    char op;
    long long b, result;
};

class Int16 {
public:
    constexpr Int16() = default;
    // Implicit on purpose: card indices and counts are written as plain literals.
    constexpr Int16(long long v) : v_(checked(v, "присваивание", v, 0)) {}

    constexpr int value() const { return v_; }

    friend constexpr Int16 operator+(Int16 a, Int16 b) { return fromWide(a.v_ + b.v_, "+", a.v_, b.v_); }
    friend constexpr Int16 operator-(Int16 a, Int16 b) { return fromWide(a.v_ - b.v_, "-", a.v_, b.v_); }
    friend constexpr Int16 operator*(Int16 a, Int16 b) { return fromWide(static_cast<long long>(a.v_) * b.v_, "*", a.v_, b.v_); }
    constexpr Int16 operator-() const { return fromWide(-static_cast<long long>(v_), "-", 0, v_); }
    constexpr Int16 &operator+=(Int16 b) { return *this = *this + b; }
    constexpr Int16 &operator-=(Int16 b) { return *this = *this - b; }
    constexpr Int16 &operator++() { return *this += 1; }

    friend constexpr bool operator==(Int16, Int16) = default;
    friend constexpr auto operator<=>(Int16, Int16) = default;

private:
    static constexpr Int16 fromWide(long long v, const char *op, long long a, long long b)
    {
        Int16 r;
        r.v_ = checked(v, op, a, b);
        return r;
    }
    static constexpr short checked(long long v, const char *op, long long a, long long b)
    {
        if (v < -32768 || v > 32767)
            overflow(v, op, a, b);
        return static_cast<short>(v);
    }
    // Apart from the constexpr path: an older standard library cannot build a
    // std::string in a constant expression, even one never evaluated.
    [[noreturn]] static void overflow(long long v, const char *op, long long a, long long b)
    {
        std::string what = "Переполнение 16-битного целого: ";
        const bool assignment = std::string(op) == "присваивание";
        if (assignment)
            what += std::to_string(a) + " вне диапазона -32768..32767";
        else
            what += std::to_string(a) + " " + op + " " + std::to_string(b) + " = " + std::to_string(v);
        throw OverflowError(what, assignment, a, assignment ? ' ' : op[0], b, v);
    }
    short v_ = 0;
};
