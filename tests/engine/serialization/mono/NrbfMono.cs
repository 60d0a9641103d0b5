// The platform side of the codec's interop tests, compiled with Mono's mcs:
//   mcs -out:NrbfMono.exe NrbfMono.cs
//   mono NrbfMono.exe fixtures <dir>    writes the byte fixtures checked in beside this file
//   mono NrbfMono.exe echo <in> <out>   reads a stream with BinaryFormatter and writes it back
// The assembly must be named NrbfMono: the C++ tests name that library in the streams they write.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;

namespace Nrbf.Test
{
    public enum Mood { Calm, Angry, Sleepy }

    [Serializable]
    public class Wallet
    {
        private double _exponent;
        private double _precision;
        public Wallet(double exponent, double precision) { _exponent = exponent; _precision = precision; }
    }

    [Serializable]
    public class Hero
    {
        public string Name;
        public int Level;
        public Mood Mood;
        public Wallet Coins;
    }

    [Serializable]
    public class Save
    {
        public int Version = 2;
        private Hero _first;
        private Hero _second;
        public Hero Missing;
        public Wallet Shared;
        public Wallet SharedAgain;
        public int[] Stars = { 3, 2, 1 };
        public bool[] Seen = { true, false };
        public List<int> Wins = new List<int>();
        public List<bool> Flags = new List<bool>();
        public Mood Mood = Mood.Sleepy;
        public float Volume = 0.5f;
        public double CloseTime = 1700000000.25;
        public long Big = -1;
        public string Title = "Gr\u00fc\u00dfe";
        public object Boxed = 7;

        public static Save Sample()
        {
            var save = new Save();
            var wallet = new Wallet(3, 1.5);
            save._first = new Hero { Name = "Ava", Level = 4, Mood = Mood.Angry, Coins = wallet };
            save._second = new Hero { Name = "Bo", Level = 1, Mood = Mood.Calm, Coins = null };
            save.Shared = wallet;
            save.SharedAgain = wallet;
            save.Wins.Add(1);
            save.Wins.Add(0);
            save.Wins.Add(2);
            return save;
        }
    }

    [Serializable]
    public class Primitives
    {
        public bool Bool = true;
        public byte Byte = 200;
        public char Char = '\u00e9';
        public decimal Decimal = 1.5m;
        public double Double = -2.5;
        public short Int16 = -300;
        public int Int32 = -70000;
        public long Int64 = -5000000000;
        public sbyte SByte = -5;
        public float Single = 1.25f;
        public TimeSpan TimeSpan = TimeSpan.FromTicks(77);
        public DateTime DateTime = new DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind.Utc);
        public ushort UInt16 = 60000;
        public uint UInt32 = 4000000000;
        public ulong UInt64 = 18000000000000000000;
        public char[] Chars = { 'a', '\u20ac' };
        public double[] Doubles = { 0.5, -1 };
    }

    [Serializable]
    public class Arrays
    {
        public object[] Objects = new object[300];
        public string[] Strings = { "a", null, null, "b" };
        public Hero[] Heroes = { new Hero { Name = "Cy" }, null };
        public int[][] Jagged = { new[] { 1, 2 }, null };
        public List<string> Names = new List<string> { "x" };

        public static Arrays Sample()
        {
            var arrays = new Arrays();
            arrays.Objects[0] = "first";
            arrays.Objects[1] = 5;
            arrays.Objects[2] = arrays.Strings;
            return arrays;
        }
    }
}

public static class NrbfMono
{
    static void Write(string path, object graph, FormatterTypeStyle style = FormatterTypeStyle.TypesAlways)
    {
        var formatter = new BinaryFormatter { TypeFormat = style };
        using (var stream = File.Create(path)) formatter.Serialize(stream, graph);
    }

    public static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "fixtures")
        {
            Write(Path.Combine(args[1], "save.bin"), Nrbf.Test.Save.Sample());
            Write(Path.Combine(args[1], "primitives.bin"), new Nrbf.Test.Primitives());
            Write(Path.Combine(args[1], "arrays.bin"), Nrbf.Test.Arrays.Sample());
            Write(Path.Combine(args[1], "untyped.bin"), Nrbf.Test.Save.Sample(), FormatterTypeStyle.TypesWhenNeeded);
            Write(Path.Combine(args[1], "string.bin"), "just text");
            return 0;
        }
        if (args.Length == 3 && args[0] == "echo")
        {
            object graph;
            using (var input = File.OpenRead(args[1])) graph = new BinaryFormatter().Deserialize(input);
            Write(args[2], graph);
            Console.WriteLine(graph.GetType().FullName);
            return 0;
        }
        Console.Error.WriteLine("usage: NrbfMono.exe fixtures <dir> | echo <in> <out>");
        return 2;
    }
}
