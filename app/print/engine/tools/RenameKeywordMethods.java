import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

import org.objectweb.asm.ClassReader;
import org.objectweb.asm.ClassWriter;
import org.objectweb.asm.commons.ClassRemapper;
import org.objectweb.asm.commons.Remapper;

// Renames the methods of one class whose names end in "_" to the names
// without it, in their declarations and in every call inside the class.
// Usage: RenameKeywordMethods <class file> <internal class name>
public final class RenameKeywordMethods {
    public static void main(String[] args) throws Exception {
        if (args.length != 2) {
            System.err.println("usage: RenameKeywordMethods <class file> <internal class name>");
            System.exit(2);
        }
        Path file = Paths.get(args[0]);
        String owner = args[1];
        ClassReader reader = new ClassReader(Files.readAllBytes(file));
        ClassWriter writer = new ClassWriter(0);
        reader.accept(new ClassRemapper(writer, new Remapper() {
            @Override
            public String mapMethodName(String methodOwner, String name, String descriptor) {
                if (methodOwner.equals(owner) && name.length() > 1 && name.endsWith("_"))
                    return name.substring(0, name.length() - 1);
                return name;
            }
        }), 0);
        Files.write(file, writer.toByteArray());
    }
}
