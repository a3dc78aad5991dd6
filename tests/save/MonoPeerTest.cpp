// Mono's BinaryFormatter, the reference implementation of the save format, reads a full save the game wrote
// and writes it back; our reader reads Mono's bytes and finds the same save. The C# classes are generated
// from our own record declarations, so the test follows every field the records list.
#include <cstdlib>
#include <set>
#include <sstream>

#include "SaveFixture.h"
#include "save/SampleSaves.h"

namespace save::test {
namespace {

// Writes C# declarations for every class and enum reachable from a record, from its Visit list.
class CSharpEmitter {
public:
    // A record's Visit calls this for each field it lists, so the C# fields come out in that same
    // order. It needs fields_ to point at a list, which DeclareRecord sees to.
    template <class F>
    void operator()(const char* name, F&) {
        fields_->push_back("public " + TypeOf<F>() + " " + name + ";");
    }

    template <class F>
    std::string TypeOf() {
        // Returns the C# spelling of a type and, on the way, declares the enums and records it
        // meets, so one call on a root type collects all it reaches. An optional is spelled as its
        // inner type. What matches no branch goes to TupleOf, which takes tuples alone, so an
        // unsupported field type fails to compile.
        if constexpr (std::is_same_v<F, bool>)
            return "bool";
        else if constexpr (std::is_same_v<F, std::int32_t>)
            return "int";
        else if constexpr (std::is_same_v<F, std::int64_t>)
            return "long";
        else if constexpr (std::is_same_v<F, float>)
            return "float";
        else if constexpr (std::is_same_v<F, double>)
            return "double";
        else if constexpr (std::is_same_v<F, std::string>)
            return "string";
        else if constexpr (std::is_same_v<F, DateTime>)
            return "System.DateTime";
        else if constexpr (std::is_same_v<F, BigInteger>)
            return "System.Numerics.BigInteger";
        else if constexpr (std::is_enum_v<F>)
            return Declare(std::string(SerialClassOf(F{}).name), "enum");
        else if constexpr (engine::serial::Record<F>)
            return DeclareRecord<F>();
        else if constexpr (IsOptional<F>::value)
            return TypeOf<typename F::value_type>();
        else if constexpr (IsArray<F>::value)
            return TypeOf<typename F::value_type>() + "[]";
        else if constexpr (IsVector<F>::value)
            return "System.Collections.Generic.List<" + TypeOf<typename F::value_type>() + ">";
        else if constexpr (IsMap<F>::value)
            return "System.Collections.Generic.Dictionary<" + TypeOf<typename F::key_type>() + ", " +
                   TypeOf<typename F::mapped_type>() + ">";
        else
            return TupleOf(static_cast<F*>(nullptr));
    }

    // The whole source: namespaces, classes with their nested classes, enums.
    std::string Source() const {
        std::ostringstream out;
        // BinaryFormatter puts the assembly's name and version in the stream, so the version is
        // fixed here for the byte comparison at the end of the test to hold.
        out << "using System;\n[assembly: System.Reflection.AssemblyVersion(\"1.0.0.0\")]\n";
        for (const auto& [full, decl] : decls_) {
            if (full.find('+') != std::string::npos) continue;  // written inside its outer class
            // "Veltrum.PlayerData" gives the namespace "Veltrum", and a name without a dot is
            // written outside any namespace. Nested classes are reached through their outer class
            // alone, so the outer one must have been declared as well.
            auto dot = full.rfind('.');
            std::string ns = dot == std::string::npos ? "" : full.substr(0, dot);
            if (!ns.empty()) out << "namespace " << ns << " {\n";
            out << Body(full);
            if (!ns.empty()) out << "}\n";
        }
        return out.str();
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsArray : std::false_type {};
    template <class T>
    struct IsArray<Array<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V>
    struct IsMap<std::map<K, V>> : std::true_type {};

    template <class... T>
    std::string TupleOf(std::tuple<T...>*) {
        std::string s = "System.Tuple<";
        ((s += TypeOf<T>() + ", "), ...);
        // Removes the last ", " so that a tuple of std::int32_t and std::string becomes
        // "System.Tuple<int, string>".
        s.resize(s.size() - 2);
        return s + ">";
    }

    // C# spelling of a stream name: "Veltrum.PlayerData+Chapter" -> "global::Veltrum.PlayerData.Chapter".
    static std::string CsName(std::string full) {
        for (char& c : full)
            if (c == '+') c = '.';
        // The global:: prefix makes the name resolve from the root, whichever namespace or class
        // the field is written in.
        return "global::" + full;
    }

    std::string Declare(const std::string& full, const std::string& kind) {
        if (!decls_.count(full)) decls_[full] = {kind, {}};
        return CsName(full);
    }

    template <class R>
    std::string DeclareRecord() {
        const std::string full(engine::serial::ClassName(R::kSerialClass).name);
        if (!decls_.count(full)) {
            // The entry is made before the fields are visited, so a record that leads back to
            // itself finds it and the recursion ends.
            decls_[full] = {"class", {}};
            std::vector<std::string> fields;
            // Visiting a field that is itself a record enters this method again while the outer
            // list is half filled. Saving and restoring the pointer sends the remaining fields to
            // the right list.
            auto* saved = fields_;
            fields_ = &fields;
            // Only the field types matter here, so a default value is enough.
            R sample{};
            sample.Visit(*this);
            fields_ = saved;
            decls_[full].fields = std::move(fields);
        }
        return CsName(full);
    }

    std::string Body(const std::string& full) const {
        const Decl& d = decls_.at(full);
        // Cuts after the last '.' or '+', so "Veltrum.PlayerData+Chapter" gives "Chapter".
        std::string simple = full.substr(full.find_last_of(".+") + 1);
        // The enum has no members because C# lets an enum variable hold any value of its
        // underlying int, and the stream carries the number.
        if (d.kind == "enum") return "public enum " + simple + " : int {}\n";
        // BinaryFormatter refuses a class without this attribute.
        std::string s = "[Serializable] public class " + simple + " {\n";
        for (const auto& f : d.fields) s += "  " + f + "\n";
        // The '+' is part of the prefix, so a class whose name merely begins with the same letters
        // is not taken for a nested one.
        for (const auto& [other, od] : decls_)
            if (other.rfind(full + "+", 0) == 0) s += Body(other);
        return s + "}\n";
    }

    struct Decl {
        std::string kind;
        std::vector<std::string> fields;
    };
    std::map<std::string, Decl> decls_;
    // The list of the record being visited, and null outside DeclareRecord.
    std::vector<std::string>* fields_ = nullptr;
};

// Reads the first file and writes the object to the second. A root of another type ends with code
// 3, and an uncaught exception also gives a non-zero code, so the test needs to look at nothing
// but the exit status.
const char* kPeerProgram = R"(
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
public static class SavePeer {
    public static int Main(string[] args) {
        var f = new BinaryFormatter();
        object o;
        using (var s = File.OpenRead(args[0])) o = f.Deserialize(s);
        if (o.GetType().FullName != "Veltrum.PlayerData") { Console.Error.WriteLine(o.GetType()); return 3; }
        using (var s = File.Create(args[1])) f.Serialize(s, o);
        return 0;
    }
}
)";

// The shell returns 0 only if both the compiler and the runtime are found.
bool haveMono() {
    return std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") == 0;
}

using MonoPeerTest = SaveTest;

TEST_F(MonoPeerTest, MonoReadsAndRewritesAFullSave) {
    if (!haveMono()) GTEST_SKIP() << "mcs or mono not installed";
    CSharpEmitter emitter;
    // The returned names are not needed. The calls are made to fill the emitter with every type
    // the two roots reach.
    emitter.TypeOf<PlayerData>();
    emitter.TypeOf<PlayerSubData>();
    {
        // The temporary stream is closed at the end of its statement, so the source is complete on
        // disk before the compiler starts.
        std::ofstream(Path("Quillmere.cs")) << emitter.Source();
        std::ofstream(Path("SavePeer.cs")) << kPeerProgram;
    }
    const std::string d = dir_.string();
    // The library is built first because the program refers to it, and its output name also
    // becomes the assembly name found in the stream. The quotes keep a folder name with spaces in
    // one piece.
    const std::string build =
        "cd '" + d +
        "' && mcs -nologo -target:library -out:Quillmere.dll -r:System.Numerics.dll "
        "Quillmere.cs 2>&1 && mcs -nologo -out:SavePeer.exe -r:Quillmere.dll SavePeer.cs 2>&1";
    ASSERT_EQ(std::system(build.c_str()), 0) << emitter.Source();

    const PlayerData original = LateGameSave(tables_, now_);
    // The file as the game writes it, digest block and all: the reference reader stops at the end record.
    const auto stream = engine::serial::Serialize(original);
    Write("ours.bin", WithDigest(stream));
    // TZ=UTC keeps the machine's time zone from affecting the dates that Mono reads and writes
    // back.
    const std::string run = "cd '" + d + "' && TZ=UTC mono SavePeer.exe ours.bin mono.bin";
    ASSERT_EQ(std::system(run.c_str()), 0);

    const auto monoBytes = Read("mono.bin");
    RecordProperty("our_bytes", int(stream.size()));
    RecordProperty("mono_bytes", int(monoBytes.size()));
    PlayerData back;
    // The status is asserted before the comparison, so a failed read shows its own message and not
    // a long difference between two saves.
    auto status = engine::serial::Deserialize(monoBytes, back);
    ASSERT_TRUE(status.ok()) << status.ToString();
    EXPECT_EQ(back, original);
    // BinaryFormatter lays the same graph out exactly as our writer does.
    EXPECT_TRUE(monoBytes == stream);
}

}  // namespace
}  // namespace save::test
