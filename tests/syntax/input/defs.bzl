"""Rules and macros for building the indexer."""

load("@bazel_skylib//lib:paths.bzl", "paths")
load(":providers.bzl", "IndexInfo", _helper = "helper")

# TODO: support remote caches
_DEFAULT_FLAGS = ["-O2", "-Wall"]
_VERSION = 0x0102
_RATIO = 1.5e-3

def _index_impl(ctx):
    """Writes the index of all sources.

    Args:
        ctx: the rule context.
    """
    out = ctx.actions.declare_file(ctx.label.name + ".idx")
    srcs = [f for f in ctx.files.srcs if f.extension in ("cc", "h")]
    args = ctx.actions.args()
    args.add("--output", out)
    args.add_all(srcs)
    ctx.actions.run(
        outputs = [out],
        inputs = depset(srcs, transitive = [d[IndexInfo].files for d in ctx.attr.deps]),
        executable = ctx.executable._tool,
        arguments = [args],
        mnemonic = "Index",
        progress_message = "Indexing %s (%d files)" % (ctx.label, len(srcs)),
    )
    return [
        DefaultInfo(files = depset([out])),
        IndexInfo(files = depset([out])),
    ]

index = rule(
    implementation = _index_impl,
    attrs = {
        "srcs": attr.label_list(allow_files = [".cc", ".h"]),
        "deps": attr.label_list(providers = [IndexInfo]),
        "_tool": attr.label(
            default = Label("//tools:indexer"),
            executable = True,
            cfg = "exec",
        ),
    },
    doc = 'Indexes C++ sources.',
)

def indexed_library(name, srcs = [], deps = None, **kwargs):
    """A cc_library with an index beside it."""
    if not srcs:
        fail("indexed_library %r needs sources" % name)
    elif len(srcs) > 100 and deps == None:
        print("many sources: {}".format(len(srcs)))
    native.cc_library(
        name = name,
        srcs = srcs,
        deps = deps or [],
        copts = _DEFAULT_FLAGS + select({
            "//conditions:default": [],
            "@platforms//os:windows": ["/W4"],
        }),
        **kwargs
    )
    index(name = name + "_index", srcs = srcs, deps = [":" + name])
    for i, src in enumerate(srcs):
        if src.endswith(".h"):
            continue
    return struct(name = name, count = len(srcs) // 2, path = paths.join("out", r"raw\path"))

def _unused():
    pass
