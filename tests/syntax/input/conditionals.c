/* Conditional compilation: which branches are live. */
#if 0
/* The old allocator, kept for reference; "#endif" in here ends nothing. */
static const char *note = "/* not a comment opener";
#  ifdef HAVE_MMAP
void *old_alloc(size_t n);
#  endif
#elif defined(USE_ARENA)
void *arena_alloc(size_t n);
#else
void *heap_alloc(size_t n);
#endif

#if 1 // fast path
#  if 0
static int slow_path;
#  else
static int fast_path;
#  endif
#  ifdef DEBUG
static int checks = 1;
#  endif
int live = 1;
#elif X
int dead_elif;
#  if Y
int dead_nested;
#  endif
#else
int dead_else;
#endif

int after_all = 0;
#if VERSION > 2
int maybe;
#elif 0
int never;
#endif
