// The all-cores read floor: walks a tree, keeps the regular files whose size another file
// shares (the only ones a duplicate search must read), and reads each of them whole, one
// thread per core taking files in turn. What a search that reads those bytes can do at best.
// Usage: read_floor TREE [THREADS]; it prints the time of the reading alone on stderr.
#define _GNU_SOURCE
#include <fcntl.h>
#include <ftw.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

struct entry {
    char* path;
    int64_t size;
};

static struct entry* g_entries;
static size_t g_count, g_capacity;
static struct entry* g_work;
static size_t g_workCount;
static atomic_size_t g_next;
static atomic_uint_fast64_t g_bytes;

static int Visit(const char* path, const struct stat* st, int type, struct FTW* ftw) {
    (void)ftw;
    if (type != FTW_F || !S_ISREG(st->st_mode) || st->st_size == 0)
        return 0;
    if (g_count == g_capacity) {
        g_capacity = g_capacity ? 2 * g_capacity : 4096;
        g_entries = realloc(g_entries, g_capacity * sizeof *g_entries);
        if (!g_entries)
            exit(1);
    }
    g_entries[g_count].path = strdup(path);
    g_entries[g_count].size = st->st_size;
    ++g_count;
    return 0;
}

static int BySize(const void* a, const void* b) {
    const int64_t x = ((const struct entry*)a)->size, y = ((const struct entry*)b)->size;
    return (x > y) - (x < y);
}

static void* Reader(void* arg) {
    (void)arg;
    char* buffer = malloc(1 << 16);
    uint64_t bytes = 0;
    for (;;) {
        const size_t i = atomic_fetch_add(&g_next, 1);
        if (i >= g_workCount)
            break;
        const int fd = open(g_work[i].path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        ssize_t n;
        while ((n = read(fd, buffer, 1 << 16)) > 0)
            bytes += (uint64_t)n;
        close(fd);
    }
    atomic_fetch_add(&g_bytes, bytes);
    free(buffer);
    return NULL;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: read_floor TREE [THREADS]\n");
        return 2;
    }
    long threads = argc > 2 ? atol(argv[2]) : sysconf(_SC_NPROCESSORS_ONLN);
    if (threads < 1)
        threads = 1;
    if (nftw(argv[1], Visit, 64, FTW_PHYS) != 0)
        return 1;
    qsort(g_entries, g_count, sizeof *g_entries, BySize);
    g_work = malloc((g_count ? g_count : 1) * sizeof *g_work);
    for (size_t i = 0; i < g_count; ++i) {
        const int shared = (i > 0 && g_entries[i - 1].size == g_entries[i].size) ||
                           (i + 1 < g_count && g_entries[i + 1].size == g_entries[i].size);
        if (shared)
            g_work[g_workCount++] = g_entries[i];
    }
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pthread_t* ids = malloc((size_t)threads * sizeof *ids);
    for (long t = 0; t < threads; ++t)
        pthread_create(&ids[t], NULL, Reader, NULL);
    for (long t = 0; t < threads; ++t)
        pthread_join(ids[t], NULL);
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double seconds =
        (double)(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
    // The walk is the stat floor's work; the line names the read's own share.
    fprintf(stderr, "%zu files, %zu read, %llu bytes, %ld threads, read %.3f s\n", g_count,
            g_workCount, (unsigned long long)atomic_load(&g_bytes), threads, seconds);
    return 0;
}
