package a.b;

import java.io.File;

// The print class as the program calls it. Methods whose names end in "_"
// carry Java keywords as their real names; the build renames them in the
// class file, since Java source cannot spell them.
public class a9 {
    private String pdfFolder = "";
    private String xmlFolder = "";
    private String outputFolder = "";
    private String corFile;
    private String at1File;
    private int flags;
    private String returnFile;
    private PrintPages pages;

    public a9() {
    }

    public void do_(String folder) {
        pdfFolder = folder;
    }

    public void if_(String folder) {
        xmlFolder = folder;
    }

    public void a(String folder) {
        outputFolder = folder;
    }

    public void a(byte[] utf8Path) {
        corFile = new String(utf8Path, java.nio.charset.StandardCharsets.UTF_8);
    }

    public void if_(byte[] utf8Path) {
        at1File = new String(utf8Path, java.nio.charset.StandardCharsets.UTF_8);
    }

    public void for_() {
    }

    public void int_() {
    }

    public void if_() {
    }

    public void if_(int printFlags) {
        flags = printFlags;
    }

    public void do_(boolean on) {
    }

    // 0 when the return and its filing file, if any, were read.
    public int for_(String path) {
        returnFile = path;
        if (path == null || !new File(path).isFile() || !new File(path).canRead())
            return 1;
        try {
            if (corFile != null)
                pages = PrintPages.fromCorFile(corFile);
            else if (at1File != null)
                pages = PrintPages.fromAt1Xml(at1File);
            else
                pages = PrintPages.forReturn(new File(path).getName());
        } catch (java.io.IOException e) {
            return 1;
        }
        return 0;
    }

    public String int_(int entryId) {
        if (returnFile == null)
            return null;
        String base = new File(returnFile).getName();
        int dot = base.lastIndexOf('.');
        if (dot > 0)
            base = base.substring(0, dot);
        if (corFile != null)
            base += "_barcode";
        else if (at1File != null)
            base += "_AT1RSI";
        else if (entryId > 0)
            base += "_" + entryId;
        return base + ".pdf";
    }

    // 0 when the output file was written and is not empty.
    public int a(int formType, int entryId) {
        String name = int_(entryId);
        if (pages == null || name == null)
            return 1;
        File folder = new File(outputFolder);
        if (!folder.isDirectory())
            return 1;
        if (corFile == null && at1File == null && formType != 0)
            pages.addLine("Selected form type " + formType + ", entry " + entryId);
        File out = new File(folder, name);
        try {
            SimplePdf.write(pages, out);
        } catch (java.io.IOException e) {
            return 1;
        }
        return out.length() > 0 ? 0 : 1;
    }
}
