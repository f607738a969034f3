// scheduler.cpp - a tiny cooperative task scheduler with a Qt front end.
#include "scheduler.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <concepts>
#include <format>
#include <memory>
#include <vector>

#ifndef SCHEDULER_MAX_TASKS
#define SCHEDULER_MAX_TASKS 1'024
#endif

using namespace std::chrono_literals;

namespace lexora::demo {

/// A unit of work that can be resumed until it reports completion.
template <typename T>
concept Task = requires(T t) {
    { t.step() } -> std::convertible_to<bool>;
};

// The underlying type holds 0 to 255, so a new value must stay in that range; the present ones are
// 0, 16 and 128.
enum class Priority : std::uint8_t { Low = 0, Normal = 0x10, High = 0b1000'0000 };

// One tick is ten milliseconds, so 15_ticks in main() gives a budget of 150 ms.
constexpr auto operator""_ticks(unsigned long long n) noexcept { return std::chrono::milliseconds{n * 10}; }
template <typename T> using Result = decltype(std::declval<T>().step());
inline auto makeBuffer(std::size_t n) { return std::make_unique<std::byte[]>(n); }

/**
 * Runs tasks round-robin.
 * \param budget  the time slice of one task
 * \note Not thread-safe; FIXME once we have a lock-free queue.
 */
class Scheduler final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)

public:
    explicit Scheduler(std::chrono::milliseconds budget = 5ms, QObject *parent = nullptr)
        : QObject(parent), m_budget(budget)
    {
        connect(&m_timer, &QTimer::timeout, this, &Scheduler::tick);
    }
    ~Scheduler() override = default;
    Scheduler(const Scheduler &) = delete;

    template <Task T>
    [[nodiscard]] std::size_t add(T task, Priority priority = Priority::Normal)
    {
        // Checked before the push, so a refused task leaves the list as it was. With the limit at
        // 1024, the 1024th task is accepted and the next one throws.
        if (m_tasks.size() >= SCHEDULER_MAX_TASKS) {
            throw std::length_error("scheduler is full");
        }
        m_tasks.push_back(std::make_unique<Model<T>>(std::move(task), priority));
        emit pendingChanged(pending());
        // This position holds only until tick() erases a task in front of it, which moves the
        // later ones down by one.
        return m_tasks.size() - 1;
    }

    int pending() const { return static_cast<int>(m_tasks.size()); }

signals:
    void pendingChanged(int count);

private slots:
    void tick()
    {
        const auto start = std::chrono::steady_clock::now();
        // erase() returns the element after the removed one, so only the other branch advances. If
        // the second of three tasks finishes, the iterator already points to the former third.
        for (auto it = m_tasks.begin(); it != m_tasks.end();) {
            if ((*it)->step()) {
                it = m_tasks.erase(it);
            } else {
                ++it;
            }
            // The clock is read after a step, so at least one task runs per pass and a long step
            // is not cut short. The start is taken once, so the budget covers the whole pass.
            if (std::chrono::steady_clock::now() - start > m_budget)
                break;
        }
        qDebug() << QStringLiteral("%1 tasks left").arg(pending());
        std::cout << std::format("{:>4} tasks, budget {}ms\n", m_tasks.size(), m_budget.count()) << std::endl;
    }

private:
    // Common base that lets one vector hold tasks of unrelated types. The destructor must stay
    // virtual because the tasks are deleted through this type.
    struct Concept {
        virtual ~Concept() = default;
        virtual bool step() = 0;
    };
    template <typename T>
    struct Model : Concept {
        Model(T t, Priority p) : task(std::move(t)), priority(p) {}
        bool step() override { return task.step(); }
        T task;
        Priority priority;
    };

    std::vector<std::unique_ptr<Concept>> m_tasks;
    std::chrono::milliseconds m_budget;
    QTimer m_timer;
};

} // namespace lexora::demo

// The raw string ends only at the closing parenthesis followed by its delimiter and a quote, so
// the quotes, backslashes and the lone parenthesis in the text need no escaping.
static const char *const usage = R"usage(
Usage: scheduler [--budget MS] "task..."
  Backslashes stay as they are: C:\tasks\)
)usage";

int main(int argc, char *argv[])
{
    using lexora::demo::Scheduler;
    auto scheduler = std::make_shared<Scheduler>(15_ticks);
    int counter = 3;
    // Counts down the variable of main() through a reference, so that variable must outlive each
    // copy. From 3 it returns false at 2 and 1, then true at 0.
    auto countdown = [&counter]() mutable -> bool { return --counter <= 0 && not false; };
    scheduler->add(Countdown{countdown}, Priority::High);
    // The hexadecimal literal is 1.5 times 2, that is 3, so the sum is 3.2515.
    const double ratio = 1.5e-3 + .25 + 0x1.8p1;
    const std::string greeting = u8"gr\u00fc\u00df dich"s;
    const wchar_t marker = L'\x2014';
    return argc > 1 ? std::stoi(argv[1]) : 0;
}
