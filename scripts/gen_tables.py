#!/usr/bin/env python3
"""Generates the table families (row types, holders, accessors, column lists, rules, the list of tables)
from src/tables/schema/tables.schema.json.

usage: gen_tables.py SCHEMA OUTDIR
Writes OUTDIR/tables/TableFamilies.h, OUTDIR/tables/TableFamilies_<k>.cpp (k < SHARDS) and
OUTDIR/tables/TableList.cpp.
"""
import json
import os
import sys

SHARDS = 8
TYPES = {
    'int': ('int32_t', 'Int', '0'),
    'long': ('int64_t', 'Long', '0'),
    'float': ('float', 'Float', '0'),
    'bigint': ('tables::BigInt', 'BigInt', None),
    'string': ('std::optional<std::string>', 'String', None),
    'textkey': ('tables::NumberArray<int32_t>', 'TextKey', None),
    'int[]': ('tables::NumberArray<int32_t>', 'IntArray', None),
    'float[]': ('tables::NumberArray<float>', 'FloatArray', None),
    'bigint[]': ('std::optional<std::vector<tables::BigInt>>', 'BigIntArray', None),
    'string[]': ('std::optional<std::vector<std::string>>', 'StringArray', None),
}
ARRAY_TYPES = {'textkey', 'int[]', 'float[]', 'bigint[]', 'string[]'}
NUMBER_TYPES = {'int', 'long', 'float', 'bigint'}
CPP_KEYWORDS = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
decltype default delete do double dynamic_cast else enum explicit export extern false float for friend goto if
inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public
register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch
template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile
wchar_t while xor xor_eq'''.split())
FAMILY_RULES = {'dense', 'keyStart', 'firstKey', 'rows', 'blocks', 'ascending', 'unique'}
COLUMN_RULES = {'len', 'minLen', 'maxLen', 'minLenFrom', 'lenFrom', 'sameLen', 'ascending', 'pairsAscending',
                'positive', 'nonNegative', 'slotMod1000', 'consecutive', 'first'}


def fail(msg):
    sys.exit('gen_tables.py: ' + msg)


def validate(families):
    names = set()
    for f in families:
        n = f['name']
        if n in names:
            fail(f'family {n} listed twice')
        names.add(n)
        cols = f['columns']
        if not cols:
            fail(f'{n}: no columns')
        seen = set()
        for c in cols:
            if c['type'] not in TYPES:
                fail(f'{n}.{c["name"]}: unknown type {c["type"]}')
            if c['name'] in seen:
                fail(f'{n}.{c["name"]}: column listed twice')
            if c['name'] in CPP_KEYWORDS or not c['name'].isidentifier():
                fail(f'{n}.{c["name"]}: not usable as a member name')
            seen.add(c['name'])
            unknown = set(c) - {'name', 'type'} - COLUMN_RULES
            if unknown:
                fail(f'{n}.{c["name"]}: unknown rules {sorted(unknown)}')
        if f.get('object'):
            if f.get('chapters') or f.get('key'):
                fail(f'{n}: a one-object table has no chapters and no key')
        else:
            if cols[0]['type'] != 'int':
                fail(f'{n}: the first column must be an int')
            if f.get('key') not in (None, cols[0]['name']):
                fail(f'{n}: the key must be the first column')
        for ch in f.get('chapters', []):
            if ch not in (1, 2, 3, 4):
                fail(f'{n}: chapter {ch} out of 1..4')
        unknown = set(f.get('rules', {})) - FAMILY_RULES
        if unknown:
            fail(f'{n}: unknown family rules {sorted(unknown)}')


def col_index(f, name, what):
    for i, c in enumerate(f['columns']):
        if c['name'] == name:
            return i
    fail(f'{f["name"]}: {what} names no column {name}')


def tables_of(f):
    """(asset, chapter, property type, holder type, length setter, id getter, index getter) per table."""
    n = f['name']
    if not f['chapters']:
        return [(f'{n}_Data', 0, f'{n}_Property', f'{n}_Data', f'Set{n}DataLenth', f'Get{n}_DataByID',
                 f'Get{n}_DataByIndex')]
    return [(f'{n}_{c}_Data', c, f'{n}_{c}_Property', f'{n}_{c}_Data', f'Set{n}_{c}DataLenth',
             f'Get{n}_{c}_DataByID', f'Get{n}_{c}_DataByIndex') for c in f['chapters']]


def base_type(f):
    return f'{f["name"]}_Property' if f.get('object') else f'{f["name"]}_PropertyBase'


def header(families):
    out = ['// Generated from tables.schema.json by scripts/gen_tables.py: do not edit.',
           '// The configuration table families: row types, holders and accessors.',
           '#pragma once', '', '#include <cstdint>', '#include <optional>', '#include <string>', '#include <vector>',
           '', '#include "tables/BigInt.h"', '#include "tables/NumberArray.h"', '#include "tables/TableHolder.h"', '']
    for f in families:
        n = f['name']
        out.append(f'// ---- {n}')
        if f.get('object'):
            out.append(f'struct {n}_Property {{')
        else:
            out.append(f'struct {n}_PropertyBase {{')
        for c in f['columns']:
            cpp, _, zero = TYPES[c['type']]
            init = f' = {zero}' if zero is not None else ''
            out.append(f'    {cpp} {c["name"]}{init};')
        out.append('};')
        if f.get('object'):
            out.append(f'struct {n}_Data {{')
            out.append(f'    // One object, despite the name.')
            out.append(f'    static inline {n}_Property DataArray;')
            out.append('    static inline tables::ArrayStore Arrays;  // the numbers of its number arrays')
            out.append('};')
            out.append('')
            continue
        keyed = f.get('key') is not None
        for asset, ch, prop, holder, setter, by_id, by_index in tables_of(f):
            out.append(f'struct {prop} : {n}_PropertyBase {{}};')
            out.append(f'struct {holder} {{')
            out.append(f'    static inline std::vector<{prop}> DataArray;')
            out.append('    static inline tables::ArrayStore Arrays;  // the numbers of its rows\' number arrays')
            out.append('    static inline int ArrayLenth = 0;')
            out.append(f'    static void {setter}();')
            if keyed:
                out.append(f'    static const {prop}* {by_id}(int id);')
            out.append(f'    static const {prop}* {by_index}(int index);')
            out.append('};')
        out.append(f'struct {n}_DataBase {{')
        if f['chapters']:
            if keyed:
                out.append(f'    static const {n}_PropertyBase* GetPropertyByID(int id, int chapterID = -1);')
            out.append(f'    static const {n}_PropertyBase* GetPropertyByIndex(int index, int chapterID = -1);')
            out.append('    static int GetArrayLenth(int chapterID = -1);')
            out.append(f'    static tables::RowArray<{n}_PropertyBase> GetArray(int index = 0, int chapterID = -1);')
        else:
            if keyed:
                out.append(f'    static const {n}_Property* GetPropertyByID(int id);')
            out.append(f'    static const {n}_Property* GetPropertyByIndex(int index);')
            out.append('    static int GetArrayLenth(int chapterID = -1);')
            out.append(f'    static tables::RowArray<{n}_PropertyBase> GetArray(int index = 0);')
        out.append('};')
        out.append('')
    return '\n'.join(out) + '\n'


def rules_lambda(type_name, parts):
    """A constant of `type_name` with the given `.member = value` settings, the rest at their defaults."""
    if not parts:
        return type_name + '{}'
    sets = ' '.join(f'r{p};' for p in parts)
    return f'[] {{ {type_name} r; {sets} return r; }}()'


def rules_init(f):
    r = f.get('rules', {})
    parts = []
    if 'dense' in r:
        col = f['columns'][0]['name'] if r['dense'] is True else r['dense']
        parts.append(f'.denseColumn = {col_index(f, col, "dense")}')
    if 'keyStart' in r:
        parts.append(f'.keyStart = {int(r["keyStart"])}')
    if 'firstKey' in r:
        parts.append(f'.firstKey = {int(r["firstKey"])}')
    rows = r.get('rows', {})
    if 'min' in rows:
        parts.append(f'.minRows = {int(rows["min"])}')
    if 'max' in rows:
        parts.append(f'.maxRows = {int(rows["max"])}')
    if 'blocks' in r:
        b = r['blocks']
        parts.append(f'.blockGroupColumn = {col_index(f, b["group"], "blocks")}')
        parts.append(f'.blockStageColumn = {col_index(f, b["stage"], "blocks")}')
        parts.append(f'.blockSize = {int(b["size"])}')
    if 'ascending' in r:
        parts.append(f'.ascendingColumn = {col_index(f, r["ascending"], "ascending")}')
    if r.get('unique'):
        if not f.get('key'):
            fail(f'{f["name"]}: unique on a family without a key')
        parts.append(f'.uniqueColumn = {col_index(f, f["key"], "unique")}')
    return rules_lambda('tables::FamilyRules', parts)


def column_rules(f, c):
    parts = []
    for k in ('len', 'minLen', 'maxLen'):
        if k in c:
            parts.append(f'.{k} = {int(c[k])}')
    if 'minLenFrom' in c:
        parts.append(f'.minLenFromColumn = {col_index(f, c["minLenFrom"]["column"], "minLenFrom")}')
        parts.append(f'.minLenFromMinus = {int(c["minLenFrom"].get("minus", 0))}')
    if 'lenFrom' in c:
        parts.append(f'.lenFromColumn = {col_index(f, c["lenFrom"]["column"], "lenFrom")}')
        parts.append(f'.lenFromPlus = {int(c["lenFrom"].get("plus", 0))}')
    if 'sameLen' in c:
        parts.append(f'.sameLenColumn = {col_index(f, c["sameLen"], "sameLen")}')
    for k in ('ascending', 'pairsAscending', 'positive', 'nonNegative', 'slotMod1000', 'consecutive'):
        if c.get(k):
            parts.append(f'.{k} = true')
    if 'first' in c:
        parts.append(f'.first = {int(c["first"])}')
    if any(k in c for k in ('len', 'minLen', 'maxLen', 'minLenFrom', 'lenFrom', 'sameLen', 'ascending',
                            'pairsAscending', 'slotMod1000', 'consecutive', 'first')) and c['type'] not in ARRAY_TYPES:
        fail(f'{f["name"]}.{c["name"]}: array rules on a column that is no array')
    if c.get('positive') and c['type'] not in NUMBER_TYPES | {'int[]', 'float[]', 'bigint[]'}:
        fail(f'{f["name"]}.{c["name"]}: positive on a column that holds no number')
    if c.get('nonNegative') and c['type'] not in NUMBER_TYPES | {'int[]', 'float[]', 'bigint[]'}:
        fail(f'{f["name"]}.{c["name"]}: nonNegative on a column that holds no number')
    return ', ' + rules_lambda('tables::ColumnRules', parts) if parts else ''


def source(families, shard):
    out = ['// Generated from tables.schema.json by scripts/gen_tables.py: do not edit.',
           f'// Column lists, holders, accessors and loaders of the table families, part {shard}.',
           '#include <cstddef>', '#include <memory>', '#include <type_traits>', '#include <vector>', '', '#include "tables/TableCheck.h"', '#include "tables/TableFamilies.h"',
           '#include "tables/TableCache.h"', '#include "tables/TableReader.h"', '#include "tables/TableRegistry.h"', '', 'namespace {', '']
    reg = []
    for f in families:
        n = f['name']
        base = base_type(f)
        # The reader, the checks and the cache reach a row's members by offset.
        out.append(f'static_assert(std::is_standard_layout_v<{base}>);')
        out.append(f'constexpr tables::Column kColumns_{n}[] = {{')
        for c in f['columns']:
            field = f'offsetof({base}, {c["name"]})'
            out.append(f'    {{"{c["name"]}", tables::ColumnType::{TYPES[c["type"]][1]}, {field}'
                       f'{column_rules(f, c)}}},')
        out.append('};')
        key = 0 if f.get('key') else -1
        out.append(f'const tables::ColumnSet kSet_{n}{{kColumns_{n}, {len(f["columns"])}, {key}, '
                   f'{rules_init(f)}}};')
        out.append('')
        if f.get('object'):
            out.append(f'struct Read_{n}_Rows final : tables::ReadTableRows {{')
            out.append(f'    {n}_Property object;')
            out.append('    tables::ArrayStore arrays;')
            out.append('    void Commit() override {')
            out.append(f'        {n}_Data::DataArray = std::move(object);')
            out.append(f'        {n}_Data::Arrays = std::move(arrays);')
            out.append('    }')
            out.append(f'    void Check(tables::TableCheck& c) const override {{ tables::CheckObject(&object, kSet_{n}, c); }}')
            out.append('};')
            out.append(f'std::unique_ptr<tables::ReadTableRows> Read_{n}(std::string_view text, std::optional<tables::LoadError>& error) {{')
            out.append(f'    auto read = std::make_unique<Read_{n}_Rows>();')
            out.append(f'    error = tables::ReadObject<{n}_Property>(text, "{n}_Data", kSet_{n}, read->object, read->arrays);')
            out.append('    if (error) return nullptr;')
            out.append('    return read;')
            out.append('}')
            out.append(f'std::optional<tables::LoadError> Load_{n}(std::string_view text) {{')
            out.append('    std::optional<tables::LoadError> error;')
            out.append(f'    if (auto read = Read_{n}(text, error)) read->Commit();')
            out.append('    return error;')
            out.append('}')
            out.append(f'void Clear_{n}() {{')
            out.append(f'    {n}_Data::DataArray = {n}_Property{{}};')
            out.append(f'    {n}_Data::Arrays.reset();')
            out.append('}')
            out.append(f'void Check_{n}(tables::TableCheck& c) {{ tables::CheckObject(&{n}_Data::DataArray, kSet_{n}, c); }}')
            out.append(f'void Encode_{n}(tables::CacheWriter& w) {{ tables::EncodeRow(w, kSet_{n}, &{n}_Data::DataArray); }}')
            out.append(f'bool Decode_{n}(tables::CacheReader& r) {{')
            out.append(f'    {n}_Property object;')
            out.append('    tables::ArrayStore arrays;')
            out.append(f'    if (!tables::DecodeObject(r, kSet_{n}, &object, arrays)) return false;')
            out.append(f'    {n}_Data::DataArray = std::move(object);')
            out.append(f'    {n}_Data::Arrays = std::move(arrays);')
            out.append('    return true;')
            out.append('}')
            out.append('')
            reg.append(f'    {{"{n}_Data", "{n}", 0, &Load_{n}, &Clear_{n}, &Check_{n}, &Encode_{n}, &Decode_{n}, &kSet_{n}, &Read_{n}}},')
            continue
        for asset, ch, prop, holder, setter, by_id, by_index in tables_of(f):
            tag = f'{n}_{ch}' if ch else n
            out.append(f'struct Read_{tag}_Rows final : tables::ReadTableRows {{')
            out.append(f'    std::vector<{prop}> rows;')
            out.append('    tables::ArrayStore arrays;')
            out.append('    void Commit() override {')
            out.append(f'        {holder}::DataArray = std::move(rows);')
            out.append(f'        {holder}::Arrays = std::move(arrays);')
            out.append(f'        {holder}::{setter}();')
            out.append('    }')
            out.append(f'    void Check(tables::TableCheck& c) const override {{ tables::CheckRows<{n}_PropertyBase>(rows, kSet_{n}, c); }}')
            out.append('};')
            out.append(f'std::unique_ptr<tables::ReadTableRows> Read_{tag}(std::string_view text, std::optional<tables::LoadError>& error) {{')
            out.append(f'    auto read = std::make_unique<Read_{tag}_Rows>();')
            out.append(f'    error = tables::ReadRows<{n}_PropertyBase>(text, "{asset}", kSet_{n}, read->rows, read->arrays);')
            out.append('    if (error) return nullptr;')
            out.append('    return read;')
            out.append('}')
            out.append(f'std::optional<tables::LoadError> Load_{tag}(std::string_view text) {{')
            out.append('    std::optional<tables::LoadError> error;')
            out.append(f'    if (auto read = Read_{tag}(text, error)) read->Commit();')
            out.append('    return error;')
            out.append('}')
            out.append(f'void Clear_{tag}() {{')
            out.append(f'    {holder}::DataArray.clear();')
            out.append(f'    {holder}::Arrays.reset();')
            out.append(f'    {holder}::ArrayLenth = 0;')
            out.append('}')
            out.append(f'void Check_{tag}(tables::TableCheck& c) {{')
            out.append(f'    tables::CheckRows<{n}_PropertyBase>({holder}::DataArray, kSet_{n}, c);')
            out.append('}')
            out.append(f'void Encode_{tag}(tables::CacheWriter& w) {{')
            out.append(f'    tables::EncodeRows<{n}_PropertyBase>(w, kSet_{n}, {holder}::DataArray);')
            out.append('}')
            out.append(f'bool Decode_{tag}(tables::CacheReader& r) {{')
            out.append(f'    std::vector<{prop}> rows;')
            out.append('    tables::ArrayStore arrays;')
            out.append(f'    if (!tables::DecodeRows<{n}_PropertyBase>(r, kSet_{n}, rows, arrays)) return false;')
            out.append(f'    {holder}::DataArray = std::move(rows);')
            out.append(f'    {holder}::Arrays = std::move(arrays);')
            out.append(f'    {holder}::{setter}();')
            out.append('    return true;')
            out.append('}')
            out.append('')
            reg.append(f'    {{"{asset}", "{n}", {ch}, &Load_{tag}, &Clear_{tag}, &Check_{tag}, &Encode_{tag}, &Decode_{tag}, &kSet_{n}, &Read_{tag}}},')
    out.append('}  // namespace')
    out.append('')
    # Holder and accessor definitions.
    for f in families:
        if f.get('object'):
            continue
        n = f['name']
        keyed = f.get('key') is not None
        key = f['columns'][0]['name']
        for asset, ch, prop, holder, setter, by_id, by_index in tables_of(f):
            out.append(f'void {holder}::{setter}() {{ ArrayLenth = static_cast<int>(DataArray.size()); }}')
            if keyed:
                out.append(f'const {prop}* {holder}::{by_id}(int id) {{')
                out.append(f'    return tables::detail::FindByID<&{n}_PropertyBase::{key}>(DataArray, ArrayLenth, id);')
                out.append('}')
            out.append(f'const {prop}* {holder}::{by_index}(int index) {{')
            out.append('    return tables::detail::FindByIndex(DataArray, ArrayLenth, index);')
            out.append('}')
        tabs = tables_of(f)
        if f['chapters']:
            def dispatch(sig, ret, call, miss):
                out.append(sig + ' {')
                out.append('    switch (tables::detail::ResolveChapter(chapterID)) {')
                for asset, ch, prop, holder, setter, by_id, by_index in tabs:
                    out.append(f'        case {ch}: return {call(holder, by_id, by_index)};')
                out.append('        default: tables::detail::LogNoChapter(); return ' + miss + ';')
                out.append('    }')
                out.append('}')
            if keyed:
                dispatch(f'const {n}_PropertyBase* {n}_DataBase::GetPropertyByID(int id, int chapterID)', None,
                         lambda h, i, x: f'{h}::{i}(id)', 'nullptr')
            dispatch(f'const {n}_PropertyBase* {n}_DataBase::GetPropertyByIndex(int index, int chapterID)', None,
                     lambda h, i, x: f'{h}::{x}(index)', 'nullptr')
            dispatch(f'int {n}_DataBase::GetArrayLenth(int chapterID)', None, lambda h, i, x: f'{h}::ArrayLenth', '0')
            dispatch(f'tables::RowArray<{n}_PropertyBase> {n}_DataBase::GetArray(int, int chapterID)', None,
                     lambda h, i, x: f'tables::RowArray<{n}_PropertyBase>({h}::DataArray)', '{}')
        else:
            asset, ch, prop, holder, setter, by_id, by_index = tabs[0]
            if keyed:
                out.append(f'const {prop}* {n}_DataBase::GetPropertyByID(int id) {{ return {holder}::{by_id}(id); }}')
            out.append(f'const {prop}* {n}_DataBase::GetPropertyByIndex(int index) {{ return {holder}::{by_index}(index); }}')
            out.append(f'int {n}_DataBase::GetArrayLenth(int) {{ return {holder}::ArrayLenth; }}')
            out.append(f'tables::RowArray<{n}_PropertyBase> {n}_DataBase::GetArray(int) {{')
            out.append(f'    return tables::RowArray<{n}_PropertyBase>({holder}::DataArray);')
            out.append('}')
        out.append('')
    out.append('namespace tables::generated {')
    out.append(f'extern const TableAsset kTables{shard}[] = {{')
    out.extend(reg if reg else ['    {},'])
    out.append('};')
    out.append(f'extern const int kTableCount{shard} = {len(reg)};')
    out.append('}  // namespace tables::generated')
    return '\n'.join(out) + '\n'


def table_list():
    out = ['// Generated from tables.schema.json by scripts/gen_tables.py: do not edit.',
           '// The list of every table, gathered from the generated parts.', '#include <vector>', '',
           '#include "tables/TableRegistry.h"', '', 'namespace tables::generated {']
    for k in range(SHARDS):
        out.append(f'extern const TableAsset kTables{k}[];')
        out.append(f'extern const int kTableCount{k};')
    out.append('}  // namespace tables::generated')
    out.append('')
    out.append('namespace tables {')
    out.append('std::span<const TableAsset> AllTables() {')
    out.append('    static const std::vector<TableAsset> all = [] {')
    out.append('        std::vector<TableAsset> v;')
    for k in range(SHARDS):
        out.append(f'        v.insert(v.end(), generated::kTables{k}, generated::kTables{k} + generated::kTableCount{k});')
    out.append('        return v;')
    out.append('    }();')
    out.append('    return all;')
    out.append('}')
    out.append('}  // namespace tables')
    return '\n'.join(out) + '\n'


def write(path, text):
    # An unchanged file keeps its time stamp, so that what includes it is not rebuilt.
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding='utf-8') as f:
        families = json.load(f)['families']
    validate(families)
    outdir = os.path.join(sys.argv[2], 'tables')
    os.makedirs(outdir, exist_ok=True)
    write(os.path.join(outdir, 'TableFamilies.h'), header(families))
    for k in range(SHARDS):
        write(os.path.join(outdir, f'TableFamilies_{k}.cpp'), source(families[k::SHARDS], k))
    write(os.path.join(outdir, 'TableList.cpp'), table_list())


if __name__ == '__main__':
    main()
