#!/usr/bin/env python3
# Writes the malformed-stream corpus (bad/) and its valid seeds (good/) for the save reader's replay test
# and fuzzer. The files are committed; this script documents how they were made. Run from this folder as
#   python3 make_corpus.py ../../../../build/release/serial-peer/everything.bin
# (the peer program's fixture, which becomes good/everything-mono.bin and the seed of one bad file).
import os
import shutil
import struct
import sys


def i32(v):
    return struct.pack('<i', v)


def lps(s):
    b = s.encode() if isinstance(s, str) else s
    n, out = len(b), b''
    while True:
        x = n & 0x7F
        n >>= 7
        out += bytes([x | (0x80 if n else 0)])
        if not n:
            return out + b


LIB_NAME = 'Corpus, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null'


def header(root=1, major=1):
    return b'\x00' + i32(root) + i32(-1) + i32(major) + i32(0)


LIB = b'\x0c' + i32(2) + lps(LIB_NAME)
END = b'\x0b'
NODE_MEMBERS = [('value', 0, b'\x08'), ('next', 4, lps('Corpus.Node') + i32(2))]


def cls(oid, name, members, lib=2):
    return (b'\x05' + i32(oid) + lps(name) + i32(len(members)) + b''.join(lps(m[0]) for m in members) +
            bytes(m[1] for m in members) + b''.join(m[2] for m in members) + i32(lib))


def node(oid, value, next_bytes, first=False, meta=1):
    head = cls(oid, 'Corpus.Node', NODE_MEMBERS) if first else b'\x01' + i32(oid) + i32(meta)
    return head + i32(value) + next_bytes


def ref(oid):
    return b'\x09' + i32(oid)


NULL = b'\x0a'


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def main():
    chain = header() + LIB + node(1, 10, ref(3), first=True) + node(3, 30, NULL) + END
    write('good/node-chain.bin', chain)
    write('good/node-forward-reference.bin',
          header() + LIB + node(1, 1, ref(5), first=True) + node(3, 3, NULL) + node(5, 5, ref(3)) + END)
    # An object array with boxed primitives (MemberPrimitiveTyped), a string, a null run and a library
    # declared in the middle of the elements.
    write('good/object-array-boxed.bin',
          header() + b'\x10' + i32(1) + i32(6) + b'\x08\x08' + i32(5) + b'\x08\x06' + struct.pack('<d', 2.5) +
          b'\x06' + i32(2) + lps('text') + b'\x0d\x02' + LIB.replace(i32(2), i32(3)) + b'\x0a' + END)
    # Truncations of a valid stream at every kind of boundary.
    for name, cut in [('header', 5), ('library-name', 20), ('class-name', 90), ('member-values', len(chain) - 12),
                      ('before-message-end', len(chain) - 1)]:
        write('bad/truncated-%s.bin' % name, chain[:cut])
    write('bad/empty.bin', b'')
    write('bad/not-a-header.bin', b'\x05' + chain[1:])
    write('bad/header-version.bin', header(major=2) + LIB + node(1, 1, NULL, first=True) + END)
    write('bad/root-missing.bin', header(root=7) + LIB + node(1, 1, NULL, first=True) + END)
    write('bad/reference-loop.bin', header() + LIB + node(1, 1, ref(1), first=True) + END)
    write('bad/reference-loop-2.bin', header() + LIB + node(1, 1, ref(3), first=True) + node(3, 3, ref(1)) + END)
    write('bad/missing-reference.bin', header() + LIB + node(1, 1, ref(99), first=True) + END)
    write('bad/duplicate-id.bin',
          header() + LIB + node(1, 1, ref(3), first=True) + node(3, 3, NULL) + node(3, 4, NULL) + END)
    # A chain of references far deeper than any save, and inline nesting deeper still.
    deep = header() + LIB + node(1, 0, ref(2), first=True)
    for i in range(2, 1001):
        deep += node(i, i, ref(i + 1) if i < 1000 else NULL)
    write('bad/deep-references.bin', deep + END)
    inline = header() + LIB + cls(1, 'Corpus.Node', NODE_MEMBERS) + i32(0)
    for i in range(2, 5001):
        inline += b'\x01' + i32(i) + i32(1) + i32(i)
    write('bad/deep-inline-nesting.bin', inline + NULL + END)
    # Records the reader does not take, or that have no place where they stand.
    write('bad/unknown-record-type.bin', chain[:-1] + b'\x30' + END)
    write('bad/method-call-record.bin', chain[:-1] + b'\x15' + i32(0) + END)
    write('bad/members-without-types.bin', header() + LIB + b'\x03' + i32(1) + lps('Corpus.Node') + i32(0) + i32(2) + END)
    write('bad/reference-at-top-level.bin', chain[:-1] + ref(1) + END)
    write('bad/null-run-in-a-class.bin', header() + LIB + cls(1, 'Corpus.Node', NODE_MEMBERS) + i32(0) + b'\x0d\x02' + END)
    # Lengths that lie.
    s = lambda body: header() + LIB + b'\x06' + i32(1) + body + END
    write('bad/string-length-huge.bin', s(b'\xff\xff\xff\xff\x07abc'))
    write('bad/string-length-overflow.bin', s(b'\xff\xff\xff\xff\xff\x01abc'))
    write('bad/member-count-negative.bin', header() + LIB + b'\x05' + i32(1) + lps('Corpus.Node') + i32(-1) + END)
    write('bad/member-count-huge.bin', header() + LIB + b'\x05' + i32(1) + lps('Corpus.Node') + i32(0x7FFFFFFF) + END)
    write('bad/array-primitive-huge.bin', header() + b'\x0f' + i32(1) + i32(0x7FFFFFFF) + b'\x08' + i32(1) + END)
    write('bad/array-length-negative.bin', header() + b'\x0f' + i32(1) + i32(-4) + b'\x08' + END)
    write('bad/array-object-huge-null-run.bin',
          header() + b'\x10' + i32(1) + i32(0x7FFFFFFF) + b'\x0e' + i32(0x7FFFFFFF) + END)
    write('bad/binary-array-rank-2-huge.bin',
          header() + b'\x07' + i32(1) + b'\x02' + i32(2) + i32(65536) + i32(65536) + b'\x00\x08' + END)
    write('bad/null-run-past-the-end.bin', header() + b'\x10' + i32(1) + i32(3) + b'\x0e' + i32(5) + END)
    # Bad codes and values.
    prim = lambda code, value: (header() + LIB + cls(1, 'Corpus.Box', [('v', 0, bytes([code]))]) + value + END)
    write('bad/primitive-code-4.bin', prim(4, b'\x00'))
    write('bad/primitive-code-string.bin', prim(18, lps('x')))
    write('bad/boolean-2.bin', prim(1, b'\x02'))
    write('bad/decimal-not-a-number.bin', prim(5, lps('12a')))
    write('bad/char-four-bytes.bin', prim(3, b'\xf0\x9f\x8e\x89'))
    write('bad/binary-type-9.bin', header() + LIB + b'\x05' + i32(1) + lps('Corpus.Box') + i32(1) + lps('v') + b'\x09' + i32(2) + END)
    write('bad/class-with-id-unknown-metadata.bin', header() + b'\x01' + i32(1) + i32(77) + END)
    write('bad/library-undeclared.bin', header() + cls(1, 'Corpus.Node', NODE_MEMBERS, lib=9) + i32(0) + NULL + END)
    for name, text in [('invalid', b'\xff\xfe'), ('overlong', b'\xc0\xaf'), ('surrogate', b'\xed\xa0\x80'),
                       ('truncated', b'ab\xe4\xb8')]:
        write('bad/utf8-%s.bin' % name, s(lps(text)))
    write('bad/wrong-root-class.bin', header() + LIB + cls(1, 'Corpus.Other', [('v', 0, b'\x08')]) + i32(1) + END)
    # The Mono-written fixture, as a seed and with one member's declared type changed from Int32 to Int64.
    if len(sys.argv) > 1:
        shutil.copy(sys.argv[1], 'good/everything-mono.bin')
        data = bytearray(open(sys.argv[1], 'rb').read())
        codes = bytes([1, 2, 10, 7, 14, 8, 15, 9, 16])
        at = data.find(codes)
        assert at > 0
        data[at + 5] = 9
        write('bad/everything-member-type-changed.bin', bytes(data))


main()
