/*
 * ringbuf.c - a fixed-size ring buffer of log records.
 * TODO: make the capacity configurable at run time.
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include "ringbuf.h"

#if defined(__GNUC__) && __STDC_VERSION__ >= 201112L
#  define RB_UNUSED __attribute__((unused))
#  define RB_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#elif defined(_MSC_VER)
#  define RB_UNUSED
#  define RB_PRINTF(fmt, args)
#else
#  error "unsupported compiler"
#endif

#define RB_CAPACITY 256u /* must be a power of two */
#define RB_MASK (RB_CAPACITY - 1)
#define RB_CHECK(rb)                                  \
    do {                                              \
        if ((rb) == NULL || (rb)->magic != 0xC0FFEEu) \
            return -EINVAL;                           \
    } while (0)
#define STR(x) #x
#define CONCAT(a, b) a##b

_Static_assert((RB_CAPACITY & RB_MASK) == 0, "capacity is a power of two");

typedef enum {
    LEVEL_DEBUG = 0,
    LEVEL_INFO = 1 << 0,
    LEVEL_WARN = 0x04,
    LEVEL_ERROR = 010,
    LEVEL_FATAL = 0b1000'0000, // C23 digit separator
} level_t;

struct record {
    uint64_t stamp;
    level_t level;
    char text[120];
};

/**
 * Appends one formatted record to the buffer.
 * @param rb    the buffer, never NULL
 * @param level severity of the record
 * @return the number of characters written, or -1 on overflow
 */
[[nodiscard]] static int rb_printf(struct ringbuf *rb, level_t level, const char *fmt, ...) RB_PRINTF(3, 4);

static const double decay = 0.5e-3, half = .5, big = 1.5E+10f;
static const wchar_t banner[] = L"ring\tbuffer \u00e9\n";
static const char sep = '\'', nul = '\0', tab = '\x09';

int rb_push(struct ringbuf *rb, level_t level, const char *text)
{
    RB_CHECK(rb);
    size_t slot = (size_t)(rb->head++ & RB_MASK);
    struct record *r = &rb->records[slot];

    r->stamp = rb->clock ? rb->clock() : 0ULL;
    r->level = level;
    strncpy(r->text, text, sizeof r->text - 1);
    r->text[sizeof(r->text) - 1] = '\0';

    switch (level) {
    case LEVEL_FATAL:
        fprintf(stderr, "fatal: %s (slot %zu of %u)\n", text, slot, RB_CAPACITY);
        goto flush;
    case LEVEL_ERROR:
    case LEVEL_WARN:
        fprintf(stderr, "%-8s|%5.2f%%|%#lx\n", "warn", 99.5, (unsigned long)slot);
        break;
    default:
        break;
    }
    return 0;

flush:
    for (size_t i = rb->tail; i != rb->head; ++i) {
        const struct record *out = &rb->records[i & RB_MASK];
        printf("[%llu] %s\n", (unsigned long long)out->stamp, out->text);
    }
    rb->tail = rb->head;
    return 1;
}

#if 0
/* The old implementation, kept for reference. */
int rb_push_old(struct ringbuf *rb, const char *text)
{
#ifdef RB_LOCKING
    lock(rb);
#endif
    return -1;
}
#else
int rb_size(const struct ringbuf *rb) { return (int)(rb->head - rb->tail); }
#endif

#pragma region helpers
/// Returns a static name for a level.
static const char *level_name(level_t level)
{
    static const char *const names[] = {"debug", "info", "warn", "error", "fatal"};
#if 1 // count trailing zeros with the compiler's help
    unsigned index = __builtin_ctz((unsigned)level | 0x20u);
#else
    unsigned index = 0;
    while (index < 5 && !((unsigned)level & (1u << index)))
        index++;
#endif
    return index < 5 ? names[index] : "?";
}
#pragma endregion

#define RB_LOG(rb, ...) rb_printf((rb), LEVEL_INFO, __VA_ARGS__)
const char *const rb_version = STR(1.2) " built " __DATE__;
