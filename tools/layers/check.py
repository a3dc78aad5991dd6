#!/usr/bin/env python3
"""The house check: which src/ folder may include which, and no import circle in the content generators.

    check.py [--root DIR] [--rules FILE] [--allow FILE] [--stats] [--prune]

Reads the layers from layers.rules and the crossings still tolerated from crossings.allow (both beside this
file). Prints every #include that breaks a rule as `file:line: "header": why`, every allowlist entry that no
longer matches a crossing, the folders whose includes run in a circle, and every Python import circle
under content/; exits 1 when anything is refused. --stats prints the house's figures instead and exits 0.
--prune drops the allowlist entries that match nothing any more (the way to shrink it after a move).
"""
import argparse
import ast
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class RulesError(Exception):
    pass


# ---------------------------------------------------------------- the rules


class Rules:
    """Layers from the bottom up; inside a layer, the folders each folder may include (one way)."""

    def __init__(self, text, name="layers.rules"):
        self.layers = []        # layer names, bottom first
        self.layer_of = {}      # folder -> index into layers
        self.beside = {}        # folder -> folders of its own layer it may include
        for n, raw in enumerate(text.splitlines(), 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            where = f"{name}:{n}"
            if line.startswith("layer "):
                self.layers.append(line[len("layer "):].strip())
                continue
            folder, colon, rest = line.partition(":")
            folder = folder.strip()
            if not colon or not folder or " " in folder:
                raise RulesError(f"{where}: expected 'layer NAME' or 'FOLDER: FOLDER...', got {raw.strip()!r}")
            if not self.layers:
                raise RulesError(f"{where}: {folder} stands before any layer")
            if folder in self.layer_of:
                raise RulesError(f"{where}: {folder} is listed twice")
            self.layer_of[folder] = len(self.layers) - 1
            self.beside[folder] = rest.split()
        for folder, names in self.beside.items():
            for other in names:
                if other not in self.layer_of:
                    raise RulesError(f"{name}: {folder} may include {other}, which is in no layer")
                if self.layer_of[other] != self.layer_of[folder]:
                    raise RulesError(f"{name}: {folder} lists {other}, which is not in its layer "
                                     f"(a lower layer is always allowed, a higher one never)")
        loop = find_cycle({f: set(v) for f, v in self.beside.items()})
        if loop:
            raise RulesError(f"{name}: the rules run in a circle: {' -> '.join(loop)}")

    def refusal(self, src, dst):
        """Why folder src may not include folder dst, or None when it may."""
        if src == dst:
            return None
        a, b = self.layer_of[src], self.layer_of[dst]
        if b < a or dst in self.beside[src]:
            return None
        if b > a:
            return f"{dst} ({self.layers[b]}) sits above {src} ({self.layers[a]})"
        return f"{dst} is not among the {self.layers[a]} that {src} may include"


def find_cycle(graph):
    """One circle of the graph as a list of nodes (first repeated at the end), or None."""
    for start in sorted(graph):
        path, on_path, done = [], set(), set()

        def visit(node):
            if node in on_path:
                return path[path.index(node):] + [node]
            if node in done:
                return None
            path.append(node)
            on_path.add(node)
            for nxt in sorted(graph.get(node, ())):
                found = visit(nxt)
                if found:
                    return found
            path.pop()
            on_path.discard(node)
            done.add(node)
            return None

        found = visit(start)
        if found:
            return found
    return None


def strongly_connected(graph):
    """The graph's strongly connected parts of more than one node, each sorted (Tarjan's)."""
    index, low, stack, on_stack, parts = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                parts.append(sorted(part))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(parts)


# ---------------------------------------------------------------- the allowlist


class Allow:
    """Crossings still tolerated: `src/FILE -> HEADER` (one include), `FOLDER -> FOLDER` (every include of a
    pair) or `content/A.py -> content/B.py` (one Python import)."""

    def __init__(self, text, name="crossings.allow"):
        self.entries = {}   # (left, right) -> line number
        for n, raw in enumerate(text.splitlines(), 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            left, arrow, right = (s.strip() for s in line.partition("->"))
            if not arrow or not left or not right or " " in left or " " in right:
                raise RulesError(f"{name}:{n}: expected 'FROM -> TO', got {raw.strip()!r}")
            if (left, right) in self.entries:
                raise RulesError(f"{name}:{n}: {left} -> {right} is listed twice")
            self.entries[(left, right)] = n
        self.used = set()

    def covers(self, key):
        if key in self.entries:
            self.used.add(key)
            return True
        return False

    def unused(self):
        return sorted((n, k) for k, n in self.entries.items() if k not in self.used)


# ---------------------------------------------------------------- reading the sources


def cpp_includes(root):
    """Every quoted include of src/ that names a src/ folder: (file, line, header, from folder, to folder)."""
    src = os.path.join(root, "src")
    folders = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    out = []
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for f in sorted(filenames):
            if not f.endswith(SOURCES):
                continue
            path = os.path.join(dirpath, f)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            here = rel.split("/")[0]
            with open(path, encoding="utf-8", errors="replace") as fh:
                for n, line in enumerate(fh, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(1)
                    first = header.split("/")[0]
                    if "/" in header and first in folders:
                        there = first
                    else:  # a local or relative include: the folder it lands in
                        landed = os.path.normpath(os.path.join(dirpath, header))
                        inside = os.path.relpath(landed, src).replace(os.sep, "/")
                        if inside.startswith("../") or not os.path.exists(landed):
                            continue
                        there = inside.split("/")[0]
                    out.append(("src/" + rel, n, header, here, there))
    return folders, out


def python_imports(root):
    """Every import among the Python modules under content/: {module path: [(line, imported module path)]}.
    A name resolves beside the importer first, then in the folders above it up to content/, as the
    generators put their own folder on the path. Imports inside functions and __import__("x") count."""
    content = os.path.join(root, "content")
    modules = {}
    for dirpath, dirnames, filenames in os.walk(content):
        dirnames.sort()
        for f in sorted(filenames):
            if f.endswith(".py"):
                modules[os.path.join(dirpath, f)] = []

    def resolve(importer, dotted):
        parts = dotted.split(".")
        d = os.path.dirname(importer)
        while True:
            base = os.path.join(d, *parts)
            for candidate in (base + ".py", os.path.join(base, "__init__.py")):
                if candidate in modules:
                    return candidate
            if os.path.normpath(d) == os.path.normpath(content):
                return None
            d = os.path.dirname(d)

    for path in modules:
        with open(path, encoding="utf-8") as fh:
            tree = ast.parse(fh.read(), path)
        for node in ast.walk(tree):
            names = []
            if isinstance(node, ast.Import):
                names = [a.name for a in node.names]
            elif isinstance(node, ast.ImportFrom) and node.level == 0 and node.module:
                names = [node.module] + [f"{node.module}.{a.name}" for a in node.names]
            elif (isinstance(node, ast.Call) and node.args and isinstance(node.args[0], ast.Constant)
                  and isinstance(node.args[0].value, str)
                  and (getattr(node.func, "id", None) == "__import__"
                       or getattr(node.func, "attr", None) == "import_module")):
                names = [node.args[0].value]
            for name in names:
                target = resolve(path, name)
                if target and target != path:
                    modules[path].append((node.lineno, target))
    return modules


# ---------------------------------------------------------------- the check


def check(root, rules, allow, out):
    """Prints what the house refuses; returns the number of refusals."""
    refusals = 0
    folders, includes = cpp_includes(root)
    for folder in sorted(folders - set(rules.layer_of)):
        out.write(f"src/{folder}/: in no layer of layers.rules (add it to the layer it belongs to)\n")
        refusals += 1
    graph = collections.defaultdict(collections.Counter)
    crossings = allowed = 0
    for path, n, header, a, b in includes:
        if a == b or a not in rules.layer_of or b not in rules.layer_of:
            continue
        graph[a][b] += 1
        why = rules.refusal(a, b)
        if not why:
            continue
        crossings += 1
        if allow.covers((path, header)) or allow.covers((a, b)):
            allowed += 1
            continue
        out.write(f'{path}:{n}: "{header}": {a} may not include {b}: {why}\n')
        refusals += 1

    modules = python_imports(root)
    rel = lambda p: os.path.relpath(p, root).replace(os.sep, "/")  # noqa: E731
    # An allowed import only counts while it still closes a circle; the rest of the graph must hold none.
    circle_of = {p: i for i, part in enumerate(strongly_connected(
        {p: {t for _, t in v} for p, v in modules.items()})) for p in part}
    py_graph = {}
    for path, imports in modules.items():
        py_graph[path] = set()
        for n, target in imports:
            closes = path in circle_of and circle_of[path] == circle_of.get(target)
            if not (closes and allow.covers((rel(path), rel(target)))):
                py_graph[path].add(target)

    for n, (left, right) in allow.unused():
        out.write(f"crossings.allow:{n}: {left} -> {right} matches no crossing any more "
                  f"(drop it, or run check.py --prune)\n")
        refusals += 1

    for part in strongly_connected({a: set(bs) for a, bs in graph.items()}):
        ties = ", ".join(f"{a}->{b} {graph[a][b]}" for a in part for b in part
                         if graph[a][b] and rules.refusal(a, b))
        out.write(f"include circle among {', '.join(part)}, closed by the crossings {ties}\n")
    for part in strongly_connected(py_graph):
        out.write(f"Python import circle among {', '.join(rel(p) for p in part)}:\n")
        for p in part:
            for n, target in sorted(modules[p]):
                if target in part and target in py_graph[p]:
                    out.write(f"  {rel(p)}:{n}: imports {rel(target)}\n")
        refusals += 1

    between = sum(1 for r in includes if r[3] != r[4])
    out.write(f"{between} includes between src/ folders; {crossings} cross the layers, "
              f"{allowed} of them allowed; {refusals} refused\n")
    return refusals


def prune(allow_path, allow):
    """Drops the unused entries, and the comment over a group whose entries all went."""
    drop = {n for n, _ in allow.unused()}
    with open(allow_path, encoding="utf-8") as fh:
        lines = fh.readlines()
    kept = []
    for i, line in enumerate(lines + ["\n"], 1):
        if i in drop:
            continue
        if i - 1 in drop and not line.strip():
            while kept and kept[-1].lstrip().startswith("#"):
                kept.pop()  # the group's own comment, now over nothing
        if line.strip() or (kept and kept[-1].strip()):
            kept.append(line)
    while kept and not kept[-1].strip():
        kept.pop()
    with open(allow_path, "w", encoding="utf-8") as fh:
        fh.writelines(kept)
    return len(drop)


# ---------------------------------------------------------------- the figures


def stats(root, rules, out):
    """The house's figures over src/, counted by each #include naming another folder."""
    folders, includes = cpp_includes(root)
    known = sorted(f for f in folders if f in rules.layer_of)
    pairs = collections.Counter((a, b) for _, _, _, a, b in includes if a != b and a in known and b in known)
    layer = rules.layer_of

    def line(label, rows):
        files = collections.Counter(r[0] for r in rows)
        top = ", ".join(f"{f} {c}" for f, c in sorted(files.items(), key=lambda kv: (-kv[1], kv[0]))[:4])
        out.write(f"{label}: {len(rows)} includes in {len(files)} files" + (f" (led by {top})" if top else "") + "\n")

    cross = [r for r in includes if r[3] in known and r[4] in known and rules.refusal(r[3], r[4])]
    out.write(f"includes naming another src/ folder: {sum(pairs.values())}\n")
    for i, name in enumerate(rules.layers):
        up = [r for r in includes if r[3] in known and r[4] in known and layer[r[3]] == i and layer[r[4]] > i]
        line(f"upward from {name}", up)
    for i, name in enumerate(rules.layers):
        side = [r for r in cross if layer[r[3]] == i and layer[r[4]] == i]
        if side:
            line(f"against the one-way order inside {name}", side)
    both = sorted((a, b) for a, b in pairs if a < b and (b, a) in pairs)
    inside = [(a, b) for a, b in both if layer[a] == layer[b]]
    out.write(f"folder pairs including each other both ways: {len(inside)} inside a layer, "
              f"{len(both) - len(inside)} across layers\n")
    for a, b in inside:
        out.write(f"  {a} <-> {b}  ({pairs[(a, b)]} / {pairs[(b, a)]})\n")
    line("crossings (includes the layers refuse, allowed or not)", cross)
    fewest = sum(min(pairs[(a, b)], pairs[(b, a)]) for a, b in inside)
    upward = sum(1 for r in includes if r[3] in known and r[4] in known and layer[r[4]] > layer[r[3]])
    out.write(f"upward includes and the smaller side of each both-way pair inside a layer: {upward + fewest}\n")
    n = len(known)
    joined = {frozenset(p) for p in pairs}
    out.write(f"joined folder pairs inside src/: {len(pairs)} of {n * (n - 1)} ordered "
              f"(one includes the other), {len(joined)} of {n * (n - 1) // 2} either way\n")
    circles = strongly_connected({a: {b for (x, b) in pairs if x == a} for a in known})
    out.write(f"include circles between folders: {len(circles)}"
              + "".join(f"\n  {', '.join(c)}" for c in circles) + "\n")
    py = python_imports(root)
    py_circles = strongly_connected({p: {t for _, t in v} for p, v in py.items()})
    out.write(f"Python import circles under content/: {len(py_circles)}"
              + "".join(f"\n  {', '.join(os.path.relpath(p, root) for p in c)}" for c in py_circles) + "\n")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=ROOT, help="the tree to check (holds src/ and content/)")
    ap.add_argument("--rules", default=os.path.join(HERE, "layers.rules"))
    ap.add_argument("--allow", default=os.path.join(HERE, "crossings.allow"))
    ap.add_argument("--stats", action="store_true", help="print the house's figures and exit 0")
    ap.add_argument("--prune", action="store_true", help="drop allowlist entries that match nothing")
    args = ap.parse_args(argv)
    try:
        with open(args.rules, encoding="utf-8") as fh:
            rules = Rules(fh.read(), os.path.basename(args.rules))
        allow_text = ""
        if os.path.exists(args.allow):
            with open(args.allow, encoding="utf-8") as fh:
                allow_text = fh.read()
        allow = Allow(allow_text, os.path.basename(args.allow))
    except RulesError as e:
        print(e, file=sys.stderr)
        return 2
    if args.stats:
        stats(args.root, rules, sys.stdout)
        return 0
    refused = check(args.root, rules, allow, sys.stdout)
    if args.prune:
        dropped = prune(args.allow, allow)
        print(f"dropped {dropped} allowlist entries that matched nothing")
        refused -= dropped
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())
