// The reference side of the save-format tests: writes fixture graphs with Mono's BinaryFormatter, checks
// streams our writer produced against the same graphs, and times BinaryFormatter for the benchmark.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Numerics;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public enum TouchAdType { T_UpSpeed, T_AddStudent, T_ShopReward, T_recruitStuden, T_SchoolCelebration }

namespace Veltrum {

public enum SmallKind : byte { None, One, Two }
public enum LongKind : long { Low = -5, High = 1L << 40 }

[Serializable]
public class GemSave {
    public int id;
    public string name;
    public BigInteger price;
    public GemSave() {}
    public GemSave(int id, string name, BigInteger price) { this.id = id; this.name = name; this.price = price; }
}

[Serializable]
public struct Point {
    public int x;
    public int y;
}

[Serializable]
public class PlayerData {
    [Serializable]
    public class Chapter {
        public int schoolStar = 3;
        public BigInteger new_gold = BigInteger.Parse("1000000000000000000000");
    }
}

// Every field kind the save uses, with the values the C++ side expects.
[Serializable]
public class Everything {
    public bool b = true;
    public byte u8 = 200;
    public sbyte i8 = -100;
    public short i16 = -30000;
    public ushort u16 = 60000;
    public int i32 = -2000000000;
    public uint u32 = 4000000000;
    public long i64 = -9000000000000000000;
    public ulong u64 = 18000000000000000000;
    public float f = 1.5f;
    public double d = -2.25e100;
    public char c = '\u00e9';
    public char c3 = '\u4e16';
    public decimal dec = -123.4500m;
    public TimeSpan span = TimeSpan.FromTicks(-1234567);
    public DateTime dtUnspecified = new DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind.Unspecified);
    public DateTime dtUtc = new DateTime(2021, 6, 7, 8, 9, 10, DateTimeKind.Utc);
    public DateTime dtLocal = new DateTime(2022, 11, 12, 13, 14, 15, DateTimeKind.Local);
    public DateTime dtMin = DateTime.MinValue;
    public DateTime dtMax = DateTime.MaxValue;
    public string s = "hello";
    public string sEmpty = "";
    public string sNull = null;
    public string sShared = "hello";
    public string sUnicode = "h\u00e9llo \u4e16\u754c \U0001F389";
    public TouchAdType e = TouchAdType.T_recruitStuden;
    public SmallKind se = SmallKind.Two;
    public LongKind le = LongKind.High;
    public BigInteger big0 = 0;
    public BigInteger bigSmall = -42;
    public BigInteger bigMin = int.MinValue;
    public BigInteger bigMax = int.MaxValue;
    public BigInteger bigPos = BigInteger.Pow(2, 100) + 5;
    public BigInteger bigNeg = -BigInteger.Pow(10, 30);
    public Tuple<bool, bool, int> t3 = Tuple.Create(true, false, 3);
    public Tuple<DateTime, long> t2 = Tuple.Create(new DateTime(2023, 1, 1, 0, 0, 0, DateTimeKind.Utc), 86400L);
    public Tuple<int> tNull = null;
    public Tuple<int, string, GemSave> tMixed = Tuple.Create(7, "seven", new GemSave(7, "tuple gem", 77));
    public List<int> li = new List<int>();
    public List<int> liEmpty = new List<int>();
    public List<int> liEmpty2 = new List<int>();
    public List<string> ls = new List<string>();
    public List<GemSave> lgems = new List<GemSave>();
    public List<int[]> lArr = new List<int[]>();
    public List<bool> lb = new List<bool>();
    public List<TouchAdType> lk = new List<TouchAdType>();
    public List<BigInteger> lbig = new List<BigInteger>();
    public List<DateTime> ldt = new List<DateTime>();
    public List<GemSave> lNull = null;
    public List<GemSave> lSparse = new List<GemSave>();
    public int[] arr = { 1, -2, 3 };
    public int[] arrEmpty = new int[0];
    public byte[] bytes = { 0, 255, 7 };
    public double[] darr = { 0.5, -1e-300 };
    public string[] sarr = { "x", null, "hello" };
    public GemSave[] garr = { new GemSave(1, "g1", 1), null, null, new GemSave(2, "g2", -2) };
    public Dictionary<int, GemSave> dGems = new Dictionary<int, GemSave>();
    public Dictionary<TouchAdType, int> dKind = new Dictionary<TouchAdType, int>();
    public Dictionary<int, bool> dEmpty = new Dictionary<int, bool>();
    public Dictionary<int, List<int>> dLists = new Dictionary<int, List<int>>();
    public Dictionary<long, string> dLong = new Dictionary<long, string>();
    public GemSave nested = new GemSave(42, "nested", BigInteger.Parse("-99999999999999999999"));
    public GemSave nullGem = null;
    public Point pt = new Point { x = -1, y = 2 };
    public PlayerData.Chapter chapter = new PlayerData.Chapter();

    public Everything() {
        for (int i = 1; i <= 5; ++i) li.Add(i * i);
        ls.Add("a");
        ls.Add("hello");
        ls.Add(null);
        lgems.Add(new GemSave(10, "ten", 10));
        lgems.Add(null);
        lgems.Add(new GemSave(11, "eleven", BigInteger.Pow(3, 50)));
        lArr.Add(new int[] { 1, 2, 3, 4, 5, 6 });
        lArr.Add(new int[] { 6, 5, 4, 3, 2, 1 });
        lb.Add(true);
        lb.Add(false);
        lb.Add(true);
        lk.Add(TouchAdType.T_SchoolCelebration);
        lk.Add(TouchAdType.T_UpSpeed);
        lbig.Add(BigInteger.Pow(2, 64));
        lbig.Add(-1);
        ldt.Add(new DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind.Utc));
        for (int i = 0; i < 257; ++i) lSparse.Add(i == 0 ? new GemSave(0, "first", 0) : null);
        for (int i = 1; i <= 10; ++i) dGems.Add(i, new GemSave(i, "gem" + i, i * 1000));
        for (int i = 0; i < 5; ++i) dKind.Add((TouchAdType)i, i * 10);
        dLists.Add(1, new List<int>());
        dLists.Add(2, new List<int> { 5 });
        dLong.Add(-1L, "minus one");
        dLong.Add(1L << 40, "big");
    }
}

// A graph shaped like a late-game save: four chapters of 500 rooms, dictionaries of records, big integers.
[Serializable]
public class RoomSave {
    public int id;
    public int level;
    public int state;
    public BigInteger income;
    public DateTime buildTime;
    public bool speedUp;
    public string name;
    public List<int> seats = new List<int>();
    public TouchAdType kind;
    public float progress;
}

[Serializable]
public class ChapterSave {
    public int schoolStar;
    public BigInteger new_gold;
    public DateTime LastWishTime;
    public Dictionary<int, RoomSave> classRoomSaveDic = new Dictionary<int, RoomSave>();
    public List<int> highLevAIList = new List<int>();
}

[Serializable]
public class LateSave {
    public string QuillmereName = "Quillmere Academy";
    public long magicStone = 123456789;
    public Tuple<bool, bool, int> GameSetting = Tuple.Create(true, true, 2);
    public Dictionary<int, ChapterSave> chapterDic = new Dictionary<int, ChapterSave>();

    public static LateSave Make(int chapters, int roomsPerChapter) {
        var save = new LateSave();
        for (int c = 1; c <= chapters; ++c) {
            var ch = new ChapterSave();
            ch.schoolStar = c * 100;
            ch.new_gold = BigInteger.Pow(10, 20 + c) + c;
            ch.LastWishTime = new DateTime(637000000000000000L + c, DateTimeKind.Utc);
            for (int r = 1; r <= roomsPerChapter; ++r) {
                var room = new RoomSave();
                room.id = r;
                room.level = r % 50;
                room.state = r % 3;
                room.income = BigInteger.Pow(7, r % 40) * c;
                room.buildTime = new DateTime(637100000000000000L + r * 10000000L, DateTimeKind.Utc);
                room.speedUp = r % 2 == 0;
                room.name = "room " + c + "." + r;
                for (int s = 0; s < r % 5; ++s) room.seats.Add(s * r);
                room.kind = (TouchAdType)(r % 5);
                room.progress = r / 8.0f;
                ch.classRoomSaveDic.Add(r, room);
            }
            for (int i = 0; i < 20; ++i) ch.highLevAIList.Add(i * c);
            save.chapterDic.Add(c, ch);
        }
        return save;
    }
}

public static class Program {
    static BinaryFormatter formatter = new BinaryFormatter();

    static object Make(string name) {
        switch (name) {
            case "everything": return new Everything();
            case "late": return LateSave.Make(4, 500);
        }
        throw new ArgumentException("unknown graph " + name);
    }

    static byte[] Serialize(object o) {
        using (var m = new MemoryStream()) {
            formatter.Serialize(m, o);
            return m.ToArray();
        }
    }

    // Field by field, through lists, dictionaries and arrays; returns the first difference or null.
    static string Diff(object a, object b, string path) {
        if (a == null || b == null) return a == b ? null : path + ": one side is null";
        Type t = a.GetType();
        if (t != b.GetType()) return path + ": " + t + " vs " + b.GetType();
        if (a is DateTime) {
            var x = (DateTime)a;
            var y = (DateTime)b;
            return x == y && x.Kind == y.Kind ? null : path + ": " + x.Ticks + "/" + x.Kind + " vs " + y.Ticks + "/" + y.Kind;
        }
        if (t.IsPrimitive || t.IsEnum || a is string || a is decimal || a is BigInteger || a is TimeSpan) {
            if (a is decimal && ((decimal)a).ToString() != ((decimal)b).ToString()) return path + ": " + a + " vs " + b;
            return a.Equals(b) ? null : path + ": " + a + " vs " + b;
        }
        if (a is IDictionary) {
            var x = (IDictionary)a;
            var y = (IDictionary)b;
            if (x.Count != y.Count) return path + ": " + x.Count + " vs " + y.Count + " entries";
            foreach (DictionaryEntry e in x) {
                if (!y.Contains(e.Key)) return path + "[" + e.Key + "]: missing";
                string d = Diff(e.Value, y[e.Key], path + "[" + e.Key + "]");
                if (d != null) return d;
            }
            return null;
        }
        if (a is IList) {
            var x = (IList)a;
            var y = (IList)b;
            if (x.Count != y.Count) return path + ": " + x.Count + " vs " + y.Count + " elements";
            for (int i = 0; i < x.Count; ++i) {
                string d = Diff(x[i], y[i], path + "[" + i + "]");
                if (d != null) return d;
            }
            return null;
        }
        for (Type k = t; k != null && k != typeof(object); k = k.BaseType) {
            foreach (FieldInfo f in k.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly)) {
                string d = Diff(f.GetValue(a), f.GetValue(b), path + "." + f.Name);
                if (d != null) return d;
            }
        }
        return null;
    }

    static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") {
            foreach (string name in new[] { "everything", "late" })
                File.WriteAllBytes(Path.Combine(args[1], name + ".bin"), Serialize(Make(name)));
            return 0;
        }
        if (args.Length == 3 && args[0] == "check") {
            object read;
            try {
                using (var f = File.OpenRead(args[2])) read = formatter.Deserialize(f);
            } catch (Exception ex) {
                Console.Error.WriteLine("cannot read " + args[2] + ": " + ex);
                return 1;
            }
            string d = Diff(Make(args[1]), read, args[1]);
            if (d != null) {
                Console.Error.WriteLine("differs: " + d);
                return 1;
            }
            return 0;
        }
        if (args.Length == 2 && args[0] == "bench") {
            int runs = int.Parse(args[1]);
            object graph = Make("late");
            byte[] bytes = Serialize(graph);
            formatter.Deserialize(new MemoryStream(bytes));
            var w = Stopwatch.StartNew();
            for (int i = 0; i < runs; ++i) Serialize(graph);
            double ser = w.Elapsed.TotalMilliseconds / runs;
            w.Restart();
            for (int i = 0; i < runs; ++i) formatter.Deserialize(new MemoryStream(bytes));
            double de = w.Elapsed.TotalMilliseconds / runs;
            Console.WriteLine("serialize_ms " + ser.ToString(System.Globalization.CultureInfo.InvariantCulture));
            Console.WriteLine("deserialize_ms " + de.ToString(System.Globalization.CultureInfo.InvariantCulture));
            Console.WriteLine("bytes " + bytes.Length);
            return 0;
        }
        Console.Error.WriteLine("usage: SerialPeer.exe write DIR | check GRAPH FILE | bench RUNS");
        return 2;
    }
}

}  // namespace Veltrum
