package a.b;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

// The text of the printout: one page per form, each a title and its lines.
final class PrintPages {
    static final class Page {
        final String title;
        final List<String> lines = new ArrayList<>();

        Page(String title) {
            this.title = title;
        }
    }

    final List<Page> pages = new ArrayList<>();

    private static final char GS = 0x1D;
    private static final Pattern BLOCK_HEADER = Pattern.compile("(.{3})\u001D(\\d+)");
    private static final Pattern AT1_VALUE =
        Pattern.compile("<Value LineItemID=\"([^\"]*)\">(.*?)</Value>", Pattern.DOTALL);

    private Page page(String title) {
        Page p = new Page(title);
        pages.add(p);
        return p;
    }

    void addLine(String line) {
        if (pages.isEmpty())
            page("Return");
        pages.get(pages.size() - 1).lines.add(line);
    }

    static PrintPages forReturn(String returnName) {
        PrintPages out = new PrintPages();
        out.page("Return " + returnName);
        return out;
    }

    // Block headers ("code GS occurrence") open a page; every other line
    // is shown as filed, its row after the value.
    static PrintPages fromCorFile(String path) throws IOException {
        String text = new String(Files.readAllBytes(Paths.get(path)), StandardCharsets.ISO_8859_1);
        PrintPages out = new PrintPages();
        for (String line : text.split("\n", -1)) {
            if (line.isEmpty() || line.equals("EOD"))
                continue;
            Matcher header = BLOCK_HEADER.matcher(line);
            if (header.matches())
                out.page("Form " + header.group(1) + " (" + header.group(2) + ")");
            else
                out.addLine(line.replace(String.valueOf(GS), "  row "));
        }
        if (out.pages.isEmpty())
            out.page("No filing lines");
        return out;
    }

    // One page per schedule: the first three characters of a line item.
    static PrintPages fromAt1Xml(String path) throws IOException {
        String text = new String(Files.readAllBytes(Paths.get(path)), StandardCharsets.UTF_8);
        PrintPages out = new PrintPages();
        String schedule = null;
        Matcher m = AT1_VALUE.matcher(text);
        while (m.find()) {
            String id = m.group(1);
            String code = id.length() >= 3 ? id.substring(0, 3) : id;
            if (!code.equals(schedule)) {
                schedule = code;
                out.page("AT1 schedule " + code);
            }
            out.addLine(id + "  " + unescape(m.group(2)));
        }
        if (out.pages.isEmpty())
            out.page("No AT1 lines");
        return out;
    }

    private static String unescape(String xml) {
        return xml.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'")
            .replace("&amp;", "&");
    }
}
