package a.b;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

// A plain PDF of text pages in Helvetica, uncompressed.
final class SimplePdf {
    private static final int TOP = 750;
    private static final int LEADING = 14;
    private static final int LINES_PER_PAGE = 50;
    private static final int LINE_WIDTH = 95;

    private SimplePdf() {
    }

    // A form's lines go on as many sheets as they need.
    private static List<List<String>> sheets(PrintPages pages) {
        List<List<String>> out = new ArrayList<>();
        for (PrintPages.Page page : pages.pages) {
            List<String> sheet = new ArrayList<>();
            sheet.add(page.title);
            for (String line : page.lines) {
                for (int at = 0; at == 0 || at < line.length(); at += LINE_WIDTH) {
                    if (sheet.size() == LINES_PER_PAGE) {
                        out.add(sheet);
                        sheet = new ArrayList<>();
                        sheet.add(page.title + " (continued)");
                    }
                    sheet.add(line.substring(at, Math.min(line.length(), at + LINE_WIDTH)));
                }
            }
            out.add(sheet);
        }
        return out;
    }

    // WinAnsi text of a string literal: Latin-1 stands, anything else is '?'.
    private static String literal(String text) {
        StringBuilder b = new StringBuilder("(");
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c == '\\' || c == '(' || c == ')')
                b.append('\\').append(c);
            else if (c < 0x20)
                b.append(' ');
            else if (c > 0xFF || (c >= 0x7F && c < 0xA0))
                b.append('?');
            else
                b.append(c);
        }
        return b.append(')').toString();
    }

    private static String content(List<String> sheet) {
        StringBuilder b = new StringBuilder();
        b.append("BT\n/F1 14 Tf\n50 ").append(TOP).append(" Td\n").append(LEADING).append(" TL\n");
        b.append(literal(sheet.get(0))).append(" Tj\n/F1 10 Tf\nT*\n");
        for (int i = 1; i < sheet.size(); ++i)
            b.append("T*\n").append(literal(sheet.get(i))).append(" Tj\n");
        return b.append("ET\n").toString();
    }

    static void write(PrintPages pages, File file) throws IOException {
        List<List<String>> sheets = sheets(pages);
        ByteArrayOutputStream pdf = new ByteArrayOutputStream();
        List<Integer> offsets = new ArrayList<>();
        StringBuilder kids = new StringBuilder();
        for (int i = 0; i < sheets.size(); ++i)
            kids.append(4 + 2 * i).append(" 0 R ");

        List<String> objects = new ArrayList<>();
        objects.add("<< /Type /Catalog /Pages 2 0 R >>");
        objects.add("<< /Type /Pages /Kids [" + kids + "] /Count " + sheets.size() + " >>");
        objects.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
        for (int i = 0; i < sheets.size(); ++i) {
            objects.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >>"
                + " /Contents " + (5 + 2 * i) + " 0 R >>");
            String stream = content(sheets.get(i));
            objects.add("<< /Length " + stream.getBytes(StandardCharsets.ISO_8859_1).length + " >>\nstream\n" + stream
                + "endstream");
        }

        put(pdf, "%PDF-1.4\n");
        for (int i = 0; i < objects.size(); ++i) {
            offsets.add(pdf.size());
            put(pdf, (i + 1) + " 0 obj\n" + objects.get(i) + "\nendobj\n");
        }
        int xref = pdf.size();
        put(pdf, "xref\n0 " + (objects.size() + 1) + "\n0000000000 65535 f \n");
        for (int offset : offsets)
            put(pdf, String.format("%010d 00000 n \n", offset));
        put(pdf, "trailer\n<< /Size " + (objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + xref + "\n%%EOF\n");

        try (FileOutputStream out = new FileOutputStream(file)) {
            pdf.writeTo(out);
        }
    }

    private static void put(ByteArrayOutputStream out, String text) {
        byte[] bytes = text.getBytes(StandardCharsets.ISO_8859_1);
        out.write(bytes, 0, bytes.length);
    }
}
