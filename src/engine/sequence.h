#pragma once

#include <coroutine>
#include <exception>
#include <string_view>

#include "engine/entity.h"

namespace engine {

class Component;
struct SequenceRun;

/// What a sequence waits for. Made by the functions below and awaited at once.
struct Wait {
    enum class Kind { GameTime, RealTime, Frames };
    Kind kind;
    double amount;
};

/// Game time: a time scale of 0 holds it. A wait of 0 or less lasts one frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Frames go on at any time scale.
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, double(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}

/// Waits, checking once a frame, until the condition holds; it does not wait when it already does. GCC 12 destroys
/// a temporary's captures twice inside `co_await`, so only plain captures (`this`, numbers, references) compile.
template <class Condition>
requires std::is_trivially_destructible_v<Condition>
struct Until {
    explicit Until(Condition condition) : condition(condition) {}
    Condition condition;
};

/// A started sequence. Dropping the handle does not stop it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A sequence that stops itself still runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<SequenceRun> run;
};

/// A timed sequence: a coroutine that `Component::Start` runs at once up to its first wait, and that ends when its
/// owner is deactivated or destroyed.
///
///     Sequence Customer::Act() {
///         co_await Seconds(0.3);
///         Sequence walk = MoveToTarget(seat);  // a nested sequence is named first, then awaited
///         co_await walk;
///     }
class [[nodiscard]] Sequence {
public:
    struct Promise;
    using Frame = std::coroutine_handle<Promise>;

    struct Promise {
        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Sequence& nested);
        std::suspend_always await_transform(const SequenceHandle& other);
        void await_transform(Sequence&&) = delete;  // see `Until`: its arguments could be destroyed twice
        void await_transform(SequenceHandle&&) = delete;
        template <class Condition>
        std::suspend_always await_transform(Until<Condition> until) {
            return WaitUntil(until.condition);
        }

        std::suspend_always WaitUntil(std::function<bool()> condition);

        SequenceRun* run = nullptr;
        std::exception_ptr failure;
    };

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Sequence() {
        if (frame) frame.destroy();
    }

private:
    friend struct SequenceRun;

    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace engine

/// A sequence outlives the call that made it, so it must be a component's member and own its parameters.
template <class Self, class... Parameters>
struct std::coroutine_traits<engine::Sequence, Self, Parameters...> {
    static_assert(std::is_base_of_v<engine::Component, std::remove_cvref_t<Self>>,
                  "a sequence is a member function of a component");
    static_assert(((!std::is_reference_v<Parameters> && !std::is_same_v<Parameters, std::string_view>)&&...),
                  "a sequence takes values and handles, not references or views");
    using promise_type = engine::Sequence::Promise;
};
