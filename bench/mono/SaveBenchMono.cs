// Times the platform's own serializer (Mono's BinaryFormatter) on a save file of this game:
// reading the file's object graph, and writing that graph back. Built together with the save
// classes of tests/Scripts/SaveGame/mono/SaveGameMono.cs, which name and shape them as the game does:
//   mcs -nowarn:414 -main:SaveBenchMono -out:Assembly-CSharp.exe SaveGameMono.cs SaveBenchMono.cs
//   mono Assembly-CSharp.exe <save file> [seconds]
// Prints "mono_read_us <mean>" and "mono_write_us <mean>", in microseconds per call.
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveBenchMono
{
    // Calls `work` in batches until `seconds` have passed; the mean time per call in microseconds.
    static double Time(Action work, double seconds)
    {
        for (int i = 0; i < 200; ++i) work();  // compiled and warm before the clock starts
        long calls = 0;
        var clock = Stopwatch.StartNew();
        while (clock.Elapsed.TotalSeconds < seconds)
        {
            for (int i = 0; i < 100; ++i) work();
            calls += 100;
        }
        return clock.Elapsed.TotalMilliseconds * 1000.0 / calls;
    }

    public static int Main(string[] args)
    {
        if (args.Length < 1)
        {
            Console.Error.WriteLine("usage: SaveBenchMono <save file> [seconds]");
            return 2;
        }
        byte[] file = File.ReadAllBytes(args[0]);
        double seconds = args.Length > 1 ? double.Parse(args[1], System.Globalization.CultureInfo.InvariantCulture) : 2.0;
        var formatter = new BinaryFormatter();
        object graph = formatter.Deserialize(new MemoryStream(file));
        if (!(graph is MF.Save.DataContainer))
        {
            Console.Error.WriteLine("the file does not hold a save container");
            return 1;
        }

        double read = Time(() => formatter.Deserialize(new MemoryStream(file, false)), seconds);
        var output = new MemoryStream(file.Length * 2);
        double write = Time(() => { output.SetLength(0); formatter.Serialize(output, graph); }, seconds);

        var inv = System.Globalization.CultureInfo.InvariantCulture;
        Console.WriteLine("mono_file_bytes " + file.Length);
        Console.WriteLine("mono_written_bytes " + output.Length);
        Console.WriteLine("mono_read_us " + read.ToString("F2", inv));
        Console.WriteLine("mono_write_us " + write.ToString("F2", inv));
        return 0;
    }
}
